/*
 * Builds rewarded videos with plain new, since std::make_shared cannot reach the private
 * constructor.
 */
#include "platform/ads/UnitRewardedAd.h"

namespace platform {

std::shared_ptr<UnitRewardedAd> UnitRewardedAd::Create(UnitAds& library, std::string unitId) {
  return std::shared_ptr<UnitRewardedAd>(new UnitRewardedAd(library, std::move(unitId)));
}

}  // namespace platform
