#pragma once

#include <memory>
#include <string>

#include "platform/ads/UnitAd.h"

namespace platform {

// A full-screen advert shown between screens. Raises loaded, failedToLoad, opening (when
// it shows), failedToShow and closed; house adverts have no click-through, so
// leavingApplication is never raised.
class UnitInterstitialAd : public UnitAd {
 public:
  // An interstitial for `unitId` of `library`; main thread.
  static std::shared_ptr<UnitInterstitialAd> Create(UnitAds& library, std::string unitId);

  // Main thread: shows the loaded advert (see UnitAd::ShowFullScreen).
  void Show() { ShowFullScreen(); }

 private:
  UnitInterstitialAd(UnitAds& library, std::string unitId) : UnitAd(library, AdKind::Interstitial, std::move(unitId)) {}
};

}  // namespace platform
