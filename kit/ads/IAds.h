#pragma once

#include "engine/core/Component.h"

namespace Pelikit {

// A network adapter of the ads manager, a component on the manager's object. The
// manager asks it for adverts of three kinds and whether one of each is ready; the
// adapter reports what happens on the listener bus, on the main thread. Main thread only.
class IAds : public engine::Component {
 public:
  // Prepares the adapter from the configuration.
  virtual void Init() = 0;
  // Asks the network for an advert of every kind.
  virtual void RequestAds() = 0;
  // Asks the network for an advert of one kind.
  virtual void RequestAdsBanner() = 0;
  virtual void RequestAdsIntersitial() = 0;
  virtual void RequestAdsRewardVideo() = 0;
  // Shows or hides the banner.
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  // Shows the loaded interstitial / rewarded video, if there is one.
  virtual void ShowInterstitial() = 0;
  virtual void ShowRewardVideo() = 0;
  // Whether an advert of the kind is ready to show.
  virtual bool IsLoadedBanner() = 0;
  virtual bool IsLoadedInterstitial() = 0;
  virtual bool IsLoadedRewardVideo() = 0;
};

}  // namespace Pelikit
