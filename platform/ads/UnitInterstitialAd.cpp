/*
 * Builds interstitials with plain new, since std::make_shared cannot reach the private
 * constructor.
 */
#include "platform/ads/UnitInterstitialAd.h"

namespace platform {

std::shared_ptr<UnitInterstitialAd> UnitInterstitialAd::Create(UnitAds& library, std::string unitId) {
  return std::shared_ptr<UnitInterstitialAd>(new UnitInterstitialAd(library, std::move(unitId)));
}

}  // namespace platform
