#pragma once

#include <string>
#include <vector>

#include "kit/core/models/AdsAdmobModel.h"
#include "kit/core/models/AdsUnityModel.h"
#include "kit/core/models/SBaseModel.h"

namespace Pelikit {

// Advertising: IsOn other than 1 turns all advertising off.
struct AdsModel : SBaseModel {
  std::string_view Name() const override { return "AdsModel"; }

  AdsAdmobModel Admob;                         // first ad network
  AdsUnityModel Unity;                         // second ad network
  std::vector<std::string> BannerOrder;        // network names tried in order for banners; empty turns banners off
  std::vector<std::string> InterstitialOrder;  // the same for interstitials
  std::vector<std::string> RewardVideoOrder;   // the same for rewarded videos
  int InterstitialFrequency = 0;  // a frequency-limited interstitial is served with chance (value + 1) in 100
  int BannerPosition = 0;         // 0 top centre, 1 bottom centre, 2 to 6 corners and centre (first network only)
};

}  // namespace Pelikit
