#pragma once

#include <memory>
#include <string>

#include "platform/ads/UnitAd.h"

namespace platform {

// A rewarded video. Raises loaded, failedToLoad, opening (when it shows), failedToShow,
// userEarnedReward (when it has been watched to its end, just before it closes) and closed.
class UnitRewardedAd : public UnitAd {
 public:
  // A rewarded video for `unitId` of `library`; main thread.
  static std::shared_ptr<UnitRewardedAd> Create(UnitAds& library, std::string unitId);

  // Main thread: shows the loaded video (see UnitAd::ShowFullScreen).
  void Show() { ShowFullScreen(); }

 private:
  UnitRewardedAd(UnitAds& library, std::string unitId) : UnitAd(library, AdKind::Rewarded, std::move(unitId)) {}
};

}  // namespace platform
