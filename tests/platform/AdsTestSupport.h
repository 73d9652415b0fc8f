#pragma once

// A World with the UI, a game canvas under the advertising libraries, an off-screen
// target to draw on, and helpers to step frames and to hear what the libraries raise.

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "support/TraceCapture.h"

#include "engine/core/GameObject.h"
#include "engine/core/PointerEvent.h"
#include "engine/core/World.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/OffscreenTarget.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "platform/ads/AdSettings.h"
#include "platform/ads/HouseAds.h"
#include "platform/ads/PlacementAds.h"
#include "platform/ads/UnitAds.h"

namespace adstest {

inline constexpr double kFrame = 1.0 / 60.0;
inline constexpr engine::Color kGameColour = engine::Color::FromBytes(200, 30, 30);

// The libraries' own timings, one known unit (besides the test units) and one placement
// of each kind, one game.
inline platform::AdSettings TestSettings() {
  platform::AdSettings settings = platform::AdSettings::Defaults();
  settings.units.insert({{"banner-unit", platform::AdKind::Banner},
                         {"interstitial-unit", platform::AdKind::Interstitial},
                         {"rewarded-unit", platform::AdKind::Rewarded}});
  settings.games = {"game"};
  settings.placements = {{"banner-placement", platform::AdKind::Banner},
                         {"interstitial-placement", platform::AdKind::Interstitial},
                         {"rewarded-placement", platform::AdKind::Rewarded}};
  return settings;
}

// What a library raised, in order, and whether each came on a thread other than the test's.
class Heard {
 public:
  struct Event {
    std::string what;
    bool offMainThread;
    friend bool operator==(const Event&, const Event&) = default;
  };

  void Add(std::string what) {
    std::lock_guard guard(lock);
    events.push_back({std::move(what), std::this_thread::get_id() != main});
  }
  std::vector<std::string> Names() const {
    std::lock_guard guard(lock);
    std::vector<std::string> names;
    for (const Event& event : events) names.push_back(event.what);
    return names;
  }
  bool AllOffMainThread() const {
    std::lock_guard guard(lock);
    for (const Event& event : events) {
      if (!event.offMainThread) return false;
    }
    return true;
  }
  void Clear() {
    std::lock_guard guard(lock);
    events.clear();
  }

 private:
  const std::thread::id main = std::this_thread::get_id();
  mutable std::mutex lock;
  std::vector<Event> events;
};

// The scene: a game canvas filled with one colour and a button in its middle, then the
// advertising libraries. The target is made first so that it outlives the UI's textures.
class AdsScene {
 public:
  explicit AdsScene(platform::AdSettings settings = TestSettings())
      : ui(engine::UiSystem::Install(world, std::string(TRITHUC_ASSETS_DIR) + "/resources")),
        canvas(engine::UiFactory::CreateCanvas(world, "GameCanvas")),
        house(platform::HouseAds::Install(world, std::move(settings))),
        first(*platform::UnitAds::Of(world)),
        second(*platform::PlacementAds::Of(world)) {
    engine::UiFactory::CreateImage(canvas, "pGame", kGameColour, {1080.0f, 1920.0f});
    engine::UiFactory::CreateButton(canvas, "btnGame", "Game", {400.0f, 160.0f});
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
  }
  std::uint64_t Frame() const { return world.GetTime().frameCount; }
  // A press and release at a canvas point / a key, taken in the next frame.
  void Tap(engine::Vector2 at) {
    world.GetPointer().Queue({engine::PointerEvent::Kind::Down, at});
    world.GetPointer().Queue({engine::PointerEvent::Kind::Up, at});
    Step();
  }
  void Key(std::string key) {
    world.GetKeyboard().QueueKeyDown(key);
    world.GetKeyboard().QueueKeyUp(std::move(key));
    Step();
  }
  // The object at `path` under the advertising canvas ("pAdOverlay/btnAdClose"); none.
  engine::GameObject* AdObject(std::string_view path) const {
    engine::GameObject* root = world.Find("HOUSE_ADS");
    return root ? root->FindChild(path) : nullptr;
  }
  bool IsActive(std::string_view path) const {
    const engine::GameObject* object = AdObject(path);
    return object && object->ActiveInHierarchy();
  }
  // The colour drawn at a canvas point in a frame drawn now.
  engine::Color PixelAt(engine::Vector2 canvasPoint) {
    target.Clear();
    ui.Draw(target.Renderer());
    const engine::Vector2 pixel = world.GetScreen().CanvasToWindow(canvasPoint);
    return target.PixelAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  }

  testing_support::TraceCapture trace;
  engine::OffscreenTarget target{540, 960};
  engine::World world{1};
  engine::UiSystem& ui;
  engine::GameObject& canvas;
  platform::HouseAds& house;
  platform::UnitAds& first;
  platform::PlacementAds& second;
};

// Colours compared at 8 bits a channel.
inline bool SameColour(engine::Color a, engine::Color b) {
  const auto byte = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
  return byte(a.r) == byte(b.r) && byte(a.g) == byte(b.g) && byte(a.b) == byte(b.b);
}

}  // namespace adstest
