#pragma once

#include <string>

#include "kit/core/models/SBaseModel.h"

namespace Pelikit {

// The leaderboard service.
struct GameCenterModel : SBaseModel {
  std::string_view Name() const override { return "GameCenterModel"; }

  std::string LeaderboardID;  // the leaderboard scores are posted to
};

}  // namespace Pelikit
