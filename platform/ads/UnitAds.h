#pragma once

#include <atomic>
#include <functional>
#include <random>
#include <string_view>

#include "platform/ads/AdSettings.h"
#include "platform/ads/AdLibraryThreads.h"
#include "platform/ads/UnitRequestConfiguration.h"

namespace engine {
class World;
}

namespace platform {

class HouseAds;

// The first advertising library, as a service of the World: initialised with a
// completion callback, it serves banners, interstitials and rewarded videos for ad units
// (UnitBannerView, UnitInterstitialAd, UnitRewardedAd), with the maker's own promotions.
// Loads resolve and events are raised on the library's worker thread; ExecuteInUpdate
// hands work back to the main thread at the next frame. Made by HouseAds::Install.
class UnitAds {
 public:
  // The network's name in the trace and on the stage.
  static constexpr std::string_view kNetwork = "admob";

  // Hooks the library's threads into `world`'s frame (see AdLibraryThreads).
  UnitAds(engine::World& world, HouseAds& house);
  UnitAds(const UnitAds&) = delete;
  UnitAds& operator=(const UnitAds&) = delete;

  // The world's library; none before HouseAds::Install.
  static UnitAds* Of(engine::World& world);

  // Initialises the library; `onComplete` runs on the worker thread at the next hand-over.
  // Every call initialises again and completes again. Main thread.
  void Initialize(std::function<void()> onComplete);
  // Whether an initialisation has completed; any thread.
  bool IsInitialized() const { return initialized.load(std::memory_order_acquire); }

  // The configuration of every request; main thread.
  void SetRequestConfiguration(const UnitRequestConfiguration& configuration) { requestConfiguration = configuration; }
  const UnitRequestConfiguration& RequestConfiguration() const { return requestConfiguration; }
  // Whether the app pauses while an advert is in the background (an option of the
  // phone's other system; kept, with no effect here). Main thread.
  void SetiOSAppPauseOnBackground(bool pause) { iosAppPauseOnBackground = pause; }
  bool IOSAppPauseOnBackground() const { return iosAppPauseOnBackground; }

  // The ad units this library publishes for test mode.
  const AdSettings::TestUnits& TestUnits() const;

  // Runs `action` on the main thread at the start of the next frame; any thread.
  void ExecuteInUpdate(std::function<void()> action) { threads.Executor().Post(std::move(action)); }

  // For the library's adverts.
  HouseAds& House() { return house; }
  AdWorker& Worker() { return threads.Worker(); }
  // Worker thread: whether a load fills (the driver's switch or the fill rate).
  bool DrawFill();

 private:
  HouseAds& house;
  UnitRequestConfiguration requestConfiguration;
  bool iosAppPauseOnBackground = false;
  std::atomic<bool> initialized{false};
  std::mt19937_64 random;  // the worker's
  AdLibraryThreads threads;
};

}  // namespace platform
