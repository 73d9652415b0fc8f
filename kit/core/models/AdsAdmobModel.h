#pragma once

#include <string>

#include "kit/core/models/IAdsModel.h"

namespace Pelikit {

// The first ad network's identifiers.
struct AdsAdmobModel : IAdsModel {
  std::string_view Name() const override { return "AdsAdmobModel"; }

  std::string AppID;           // application identifier
  std::string BannerID;        // banner unit
  std::string InterstitialID;  // interstitial unit
  std::string RewardedID;      // rewarded video unit
};

}  // namespace Pelikit
