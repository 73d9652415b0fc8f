#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "kit/ads/IAds.h"
#include "kit/core/models/AdsUnityModel.h"
#include "platform/ads/PlacementAdsListener.h"

namespace platform {
class PlacementAds;
}

namespace Pelikit {

// The adapter of the second ad network ("unity" in the order lists), over the placement
// library, which fills its placements by itself: the adapter requests nothing, asks
// whether a placement is ready, shows placements by identifier, and, as the library's
// listener, turns its start and finish callbacks (on the library's thread) into bus
// events queued to the main thread through the kit manager. For the rewarded placement it
// sends ADS_VIDEO_REWARDED before ADS_VIDEO_CLOSED, whatever the result.
class AdsUnity : public IAds, private platform::PlacementAdsListener {
 public:
  // The configuration's second-network model (shared, trimmed in place); none before Init.
  AdsUnityModel* Data() const { return data; }

  // Without a configuration nothing. Else takes its model, trims the game and placement
  // identifiers in place, listens to the library and initialises it (test mode off).
  void Init() override;
  // Nothing: the library fills placements by itself.
  void RequestAds() override {}
  void RequestAdsBanner() override {}
  void RequestAdsIntersitial() override {}
  void RequestAdsRewardVideo() override {}
  // The banner placement at the top centre (BannerPosition 0) or the bottom centre,
  // once the library is initialised and banners are on.
  void ShowBanner() override;
  // Hides the library's banner.
  void HideBanner() override;
  // Shows the placement when it is ready; else writes a line to the engine log.
  void ShowInterstitial() override;
  void ShowRewardVideo() override;
  // The library is initialised and the model exists.
  bool IsLoadedBanner() override;
  // As IsLoadedBanner, and the library reports the placement ready.
  bool IsLoadedInterstitial() override;
  bool IsLoadedRewardVideo() override;

 protected:
  // Finds the library of the World.
  void OnCreate() override;
  // Stops listening to the library.
  void OnDestroy() override;

 private:
  // Library thread.
  void OnPlacementReady(const std::string& placementId) override;
  void OnPlacementError(const std::string& message) override;
  void OnPlacementStart(const std::string& placementId) override;
  void OnPlacementFinish(const std::string& placementId, platform::PlacementShowResult result) override;
  // Library thread: `step` runs on the adapter at the kit manager's next drain, unless
  // the adapter is gone by then (it is alive while the library tells it).
  void Queue(std::function<void(AdsUnity&)> step);
  // Whether the library is initialised, ads and the kind are on, and the model exists.
  bool MayShow(bool kindOff) const;
  // Shows the placement when the library has it ready; else writes the not-ready line.
  void ShowPlacement(const std::string& placementId);

  AdsUnityModel* data = nullptr;
  platform::PlacementAds* library = nullptr;
  // Written on the library's thread, read by the queued steps on the main thread.
  std::atomic<bool> isRewarded{false};
  bool listening = false;
};

}  // namespace Pelikit
