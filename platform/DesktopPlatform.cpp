/*
 * Builds the desktop services in one pass and hands their ownership to the World. The folders and
 * settings are looked up first, then each service is made from them, from the options or from a
 * service added before it. The headless option reaches the services as a launch mode or notifier
 * mode, so the same set is installed in both kinds of run.
 */
#include "platform/DesktopPlatform.h"

#include <memory>
#include <stdexcept>

#include "engine/core/World.h"
#include "engine/io/Folders.h"
#include "engine/io/Settings.h"
#include "platform/AnalyticsService.h"
#include "platform/Clipboard.h"
#include "platform/ConnectivityProbe.h"
#include "platform/DesktopNotifier.h"
#include "platform/DeviceIdentifier.h"
#include "platform/GameService.h"
#include "platform/InstalledApps.h"
#include "platform/NotificationService.h"
#include "platform/ScreenCapture.h"
#include "platform/ShareSheet.h"
#include "platform/UrlOpener.h"

namespace platform {

void DesktopPlatform::Install(engine::World& world, const Options& options) {
  const engine::Folders* folders = world.GetService<engine::Folders>();
  // Tested before anything is added, so a failure here leaves the World without a partial set of
  // services.
  if (!folders) throw std::logic_error("the desktop services need the application's folders");
  const engine::Settings* settings = world.GetService<engine::Settings>();
  // One mode serves both the URL opener and the installed-apps check.
  const LaunchMode launch = options.headless ? LaunchMode::TraceOnly : LaunchMode::Spawn;

  world.AddService(std::make_unique<UrlOpener>(launch, StorePages::FromSettings(settings)));
  world.AddService(std::make_unique<InstalledApps>(launch, InstalledApps::XdgDataFolders()));
  // Added before the share sheet, which is given a reference to this same clipboard.
  Clipboard& clipboard = world.AddService(std::make_unique<Clipboard>());
  world.AddService(std::make_unique<ShareSheet>(world, clipboard));
  world.AddService(std::make_unique<ScreenCapture>(options.display));
  world.AddService(std::make_unique<ConnectivityProbe>(ConnectivityProbe::FromSettings(settings)));
  auto notifier = std::make_unique<DesktopNotifier>(
      options.headless ? DesktopNotifier::Mode::LogOnly : DesktopNotifier::Mode::Desktop,
      folders->Resources() / "Notifications");
  // The World's wall clock, so that the driver's `clock +S` moves every stamp.
  const engine::WallClock::Source clock = engine::WallClock::Of(world.GetWallClock());
  NotificationService::Install(world, std::make_unique<NotificationService>(folders->Data() / "notifications.json",
                                                                            std::move(notifier), clock));
  // The game service gets the data folder and names its own file there, while the analytics and
  // the identifier get full paths.
  world.AddService(std::make_unique<GameService>(world, folders->Data(), GameService::AccountName(), clock));
  world.AddService(std::make_unique<AnalyticsService>(folders->Data() / "analytics.jsonl", clock));
  world.AddService(std::make_unique<DeviceIdentifier>(folders->Data() / "device_id"));
}

}  // namespace platform
