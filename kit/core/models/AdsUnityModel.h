#pragma once

#include <string>

#include "kit/core/models/IAdsModel.h"

namespace Pelikit {

// The second ad network's identifiers (the keys are spelled as the files have them).
struct AdsUnityModel : IAdsModel {
  std::string_view Name() const override { return "AdsUnityModel"; }

  std::string GameId;         // game identifier
  std::string BannerID;       // banner placement
  std::string IntersitialID;  // interstitial placement
  std::string RewardedID;     // rewarded video placement
};

}  // namespace Pelikit
