/*
 * Fills the leaderboard settings from JSON: the inherited switch, then the leaderboard identifier.
 */
#include "kit/core/models/GameCenterModel.h"

#include "engine/io/JsonReader.h"

namespace Pelikit {

void FromJson(const nlohmann::json& json, GameCenterModel& model) {
  FromJson(json, static_cast<SBaseModel&>(model));
  engine::JsonReader::ReadField(json, "LeaderboardID", model.LeaderboardID);
}

}  // namespace Pelikit
