#pragma once

#include <atomic>
#include <memory>

#include "engine/core/Ref.h"
#include "kit/ads/IAds.h"
#include "kit/core/models/AdsAdmobModel.h"
#include "platform/ads/UnitAdRequest.h"

namespace platform {
class UnitAds;
class UnitBannerView;
class UnitInterstitialAd;
class UnitRewardedAd;
}  // namespace platform

namespace Pelikit {

// The adapter of the first ad network ("admob" in the order lists), over the unit
// library: one banner, one interstitial and one rewarded video, loaded with the unit
// identifiers of the configuration and loaded again after each full-screen advert closes.
// The library raises its events on its own thread; there the adapter only touches its
// two flags and logs, and hands everything that reaches the bus, or requests adverts, to
// the main thread through the library's executor.
class AdsAdMob : public IAds {
 public:
  // Test mode, a scene setting: the library's published test units replace the
  // configured ones. False when the adapter is attached at run time.
  bool isTest = false;

  // The configuration's first-network model (shared, trimmed in place); none before Init.
  AdsAdmobModel* Data() const { return data; }
  platform::UnitBannerView* BannerView() const { return bannerView.get(); }
  platform::UnitInterstitialAd* Interstitial() const { return interstitialAd.get(); }
  platform::UnitRewardedAd* RewardVideo() const { return rewardedAd.get(); }

  // Takes the configuration's model and trims its banner, interstitial and app
  // identifiers in place (not the rewarded one); in test mode replaces all four by the
  // library's test units.
  void Init() override;
  // Initialises the library, then, on the main thread, requests every kind whose
  // identifier is not blank (and drops the object of a kind whose identifier is).
  void RequestAds() override;
  // Makes and loads a new advert of the kind (the banner and the interstitial destroy
  // their predecessor first), unless the model is missing or the ads manager has the
  // kind off.
  void RequestAdsBanner() override;
  void RequestAdsIntersitial() override;
  void RequestAdsRewardVideo() override;
  void ShowBanner() override;
  void HideBanner() override;
  // Shows the advert when it exists and has loaded.
  void ShowInterstitial() override;
  void ShowRewardVideo() override;
  // A banner exists and has loaded (and not failed since).
  bool IsLoadedBanner() override;
  // The advert exists and the library reports it loaded.
  bool IsLoadedInterstitial() override;
  bool IsLoadedRewardVideo() override;

  // The request of every load: empty, or in test mode one with the test devices and
  // sample targeting.
  platform::UnitAdRequest createAdRequest() const;

 protected:
  // Finds the library of the World.
  void OnCreate() override;
  // Takes the library's adverts away with the adapter.
  void OnDestroy() override;

 private:
  // Main thread, once the library is initialised.
  void RequestEveryKind();
  // Runs `step` on this adapter on the main thread at the next frame, unless it is gone.
  // What the library's thread may use: the adapter's two flags, and a way to hand a step
  // to the main thread, where it runs on the adapter unless the adapter is gone by then.
  // Made on the main thread; holds nothing of the adapter's memory.
  struct Flags {
    std::atomic<bool> isRewarded{false};
    std::atomic<bool> loadedBanner{false};
  };
  class MainThread {
   public:
    MainThread(platform::UnitAds& library, AdsAdMob& adapter) : library(&library), adapter(&adapter) {}
    template <class Step>
    void operator()(Step step) const;

   private:
    platform::UnitAds* library;
    engine::Ref<AdsAdMob> adapter;
  };

  AdsAdmobModel* data = nullptr;
  // The World's library, found when the adapter is made.
  platform::UnitAds* library = nullptr;
  std::shared_ptr<platform::UnitBannerView> bannerView;
  std::shared_ptr<platform::UnitInterstitialAd> interstitialAd;
  std::shared_ptr<platform::UnitRewardedAd> rewardedAd;
  // isRewarded and loadedBanner: written on the library's thread, read on the main thread.
  std::shared_ptr<Flags> flags = std::make_shared<Flags>();
};

}  // namespace Pelikit
