#pragma once

// A start of the kit with the desktop services around it, for the tests of the native
// services, the reminders and the leaderboard: the shipped configuration (or the test's),
// the web client with a loopback probe address, the URL opener and the desktop launcher
// in trace-only mode, the share sheet, screen capture on an off-screen display, and the
// notification and game services on a wall clock the test moves.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "support/HeldLoopbackServer.h"
#include "support/LogCapture.h"
#include "support/ManualClock.h"

#include "engine/app/Display.h"
#include "engine/core/FramePhase.h"
#include "engine/core/Screen.h"
#include "engine/io/Settings.h"
#include "engine/io/WebClient.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "kit/manager/SManager.h"
#include "platform/Clipboard.h"
#include "platform/ConnectivityProbe.h"
#include "platform/DesktopNotifier.h"
#include "platform/GameService.h"
#include "platform/InstalledApps.h"
#include "platform/NotificationService.h"
#include "platform/ScreenCapture.h"
#include "platform/ShareSheet.h"
#include "platform/UrlOpener.h"
#include "KitTestSupport.h"

namespace kittest {

using testing_support::LogCapture;
using testing_support::ManualClock;

// The configuration the game ships.
inline std::string ShippedConfig() {
  std::ifstream in(std::string(TRITHUC_ASSETS_DIR) + "/resources/Pelikit/Files/config_app_local-android.json");
  return {std::istreambuf_iterator<char>(in), {}};
}

// The connectivity probe's loopback address: answers 200 at once, or, while held, only
// once released.
class ProbeServer : public testing_support::HeldLoopbackServer {
 public:
  ProbeServer() : HeldLoopbackServer(Method::Get, "/probe") {}
};

class ServicesScene {
 public:
  // `config` is the shipped configuration's text.
  explicit ServicesScene(std::string_view config)
      : display(engine::Display::Mode::OffScreen, screen, false, "test"),
        start(folder / "data", folder / "resources") {
    WriteFile(folder / "resources/Pelikit/Files/config_app_local-android.json", config);
    engine::World& world = start.World();
    engine::UiSystem& ui = engine::UiSystem::Install(world, std::string(TRITHUC_ASSETS_DIR) + "/resources");
    display.AddLayer([&ui](SDL_Renderer& renderer) { ui.Draw(renderer); });
    world.AddFrameHook(engine::FramePhase::Draw, [this] { display.DrawFrame(); });
    engine::UiFactory::CreateCanvas(world);

    world.AddService(std::make_unique<engine::Settings>(
        nlohmann::json{{"services", {{"probeUrl", probe.Url()}, {"storeHost", "store.example.com"}}}}));
    engine::WebClient& web = world.AddService(std::make_unique<engine::WebClient>(folder / "package"));
    world.AddFrameHook(engine::FramePhase::Input, [&web] { web.Pump(); });
    world.AddService(std::make_unique<platform::UrlOpener>(platform::LaunchMode::TraceOnly,
                                                           platform::StorePages("store.example.com")));
    world.AddService(std::make_unique<platform::InstalledApps>(platform::LaunchMode::TraceOnly,
                                                               std::vector{folder / "share"}));
    platform::Clipboard& clipboard = world.AddService(std::make_unique<platform::Clipboard>());
    world.AddService(std::make_unique<platform::ShareSheet>(world, clipboard));
    world.AddService(std::make_unique<platform::ScreenCapture>(&display));
    world.AddService(std::make_unique<platform::ConnectivityProbe>(probe.Url()));
    platform::NotificationService::Install(
        world, std::make_unique<platform::NotificationService>(
                   folder / "data/notifications.json",
                   std::make_unique<platform::DesktopNotifier>(platform::DesktopNotifier::Mode::LogOnly,
                                                               folder / "resources/Notifications"),
                   clock.Function()));
    world.AddService(std::make_unique<platform::GameService>(world, folder / "data", "An", clock.Function()));
  }
  ServicesScene(const ServicesScene&) = delete;
  ServicesScene& operator=(const ServicesScene&) = delete;

  engine::World& World() { return start.World(); }
  engine::WebClient& Web() { return *World().GetService<engine::WebClient>(); }
  template <class Service>
  Service& Get() {
    return *World().GetService<Service>();
  }
  // The kit manager after its start-up.
  Pelikit::SManager& Kit() {
    Pelikit::SManager& kit = *Pelikit::SManager::Instance();
    kit.Init(false);
    return kit;
  }
  void Step(int frames = 1) { start.Step(frames); }
  // Frames of 1/60 s until `seconds` of game time have passed.
  void StepSeconds(double seconds) { Step(static_cast<int>(seconds * 60.0 + 0.5)); }
  // Steps frames until every web request has been delivered (a few seconds at most).
  void SettleWeb() {
    for (int i = 0; i < 200 && Web().PendingCount() > 0; ++i) {
      Web().WaitForCompletion(std::chrono::milliseconds(25));
      Step();
    }
    Step();
  }

  const TempDir& Folder() const { return folder; }
  ManualClock& Clock() { return clock; }
  ProbeServer& Probe() { return probe; }

 private:
  TempDir folder;
  ManualClock clock;
  ProbeServer probe;
  engine::Screen screen;
  // Outlives the World, whose UI keeps textures made on its renderer.
  engine::Display display;
  KitWorld start;
};

}  // namespace kittest
