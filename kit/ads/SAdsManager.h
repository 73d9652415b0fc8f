#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "kit/ads/IAds.h"
#include "kit/core/SSingleton.h"
#include "kit/core/models/AdsModel.h"

namespace Pelikit {

class AdsAdMob;
class AdsUnity;

// The one entry point for adverts: a banner, interstitials and rewarded videos over the
// two network adapters the configuration turns on. Per request it takes the first
// network in the kind's order list that has an advert loaded and asks the others to load
// one; interstitials are limited by chance and by a pause after every full-screen advert.
// The kit manager starts it on its first frame; before that, and without a configuration,
// every advert is off. A full-screen request while an advert is on screen does nothing.
// Main thread only.
class SAdsManager : public SSingleton<SAdsManager> {
 public:
  // The code given to the last ShowRewardVideo that started a video; none before.
  std::optional<std::string> RewardCode;
  // Length of the pause after a full-screen advert, in seconds of game time.
  float TIME_WAIT_INTER = 30.0f;

  // The configuration's advertising model; none before Init or without a configuration.
  const AdsModel* Data() const { return data; }
  AdsAdMob* AdmobAds() const { return admobAds.Get(); }
  AdsUnity* UnityAds() const { return unityAds.Get(); }
  // Whether the pause after a full-screen advert is running.
  bool WaitInterstitialAds() const { return waitInterstitialAds; }
  bool DisableAds() const { return disableAds; }
  bool DisableBanner() const { return disableBanner; }
  bool DisableIntersitial() const { return disableIntersitial; }
  bool DisableRewareded() const { return disableRewareded; }
  // Whether the banner shows by itself two seconds after the first frame.
  bool AutoShowBanner() const { return autoShowBanner; }
  void SetAutoShowBanner(bool value) { autoShowBanner = value; }

  // Shows the banner of the first network in BannerOrder that has one loaded; unless
  // `force`, nothing while ads or banners are off.
  void ShowBanner(bool force);
  // Hides the banner of both networks.
  void HideBanner();
  // Shows an interstitial, unless ads or interstitials are off or the pause runs; with
  // `isFrequency`, only with chance (InterstitialFrequency + 1) in 100. Starts the pause.
  void ShowInterstitial(bool isFrequency);
  // Shows a rewarded video and remembers `code` as RewardCode, unless ads or rewarded
  // videos are off; with no video loaded it asks the networks to load one and does
  // nothing else. Starts the pause.
  void ShowRewardVideo(std::string_view code);
  // Whether a rewarded video / an interstitial / a banner is ready; asking may make the
  // networks without one load one.
  bool IsReadyRewarded();
  bool IsReadyIntersitital();
  bool IsReadyBanner();
  // Whether a full-screen advert is on the screen.
  bool IsAdOnScreen() const;

  // "admob" or "unity", trimmed and in any case, when that network is configured; none.
  IAds* GetAdsByName(std::string_view name) const;
  // The first network of `order` with an advert of the kind loaded, stored as the kind's
  // choice; the interstitial and rewarded walks ask every network passed over to load one.
  IAds* GetAdsBanner(const std::vector<std::string>& order);
  IAds* GetAdsInterstitial(const std::vector<std::string>& order);
  IAds* GetAdsRewardVideo(const std::vector<std::string>& order);
  // The first configured network named in `order`, loaded or not; none.
  IAds* GetAdsByArray(const std::vector<std::string>& order) const;

 protected:
  // Start-up: the switches from the configuration, the adapters it turns on, their first
  // requests, and the maker's apps for the house adverts to promote.
  void OnInited() override;
  // The banner two seconds after the first frame.
  void Start() override;

 private:
  // The walk over `order`: the first network whose `isLoaded` holds; each one passed over
  // is asked to load (`request`, unless none).
  IAds* Choose(const std::vector<std::string>& order, bool (IAds::*isLoaded)(), void (IAds::*request)());
  // The kind's stored network while it still has an advert loaded; else a new choice.
  IAds* ReusedInterstitial();
  IAds* ReusedRewarded();
  IAds* ReusedBanner();
  // Through the kit manager's queue: the pause flag, and its timer.
  void StartFullScreenPause();
  void OnRequestAds();
  void GivePromotions() const;

  const AdsModel* data = nullptr;
  engine::Ref<AdsAdMob> admobAds;
  engine::Ref<AdsUnity> unityAds;
  engine::Ref<IAds> myBanner;
  engine::Ref<IAds> myInterstitial;
  engine::Ref<IAds> myRewarded;
  bool autoShowBanner = true;
  bool disableAds = true;
  bool disableBanner = true;
  bool disableIntersitial = true;
  bool disableRewareded = true;
  bool waitInterstitialAds = false;
};

}  // namespace Pelikit
