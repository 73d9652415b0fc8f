#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "kit/core/models/SBaseModel.h"

namespace Pelikit {

// The leaderboard service.
struct GameCenterModel : SBaseModel {
  std::string_view Name() const override { return "GameCenterModel"; }

  std::string LeaderboardID;  // the leaderboard scores are posted to
};

// Fills `model` from a JSON object by field name (see JsonReader).
void FromJson(const nlohmann::json& json, GameCenterModel& model);

}  // namespace Pelikit
