/*
 * Fills the second network's identifiers from JSON, after the inherited ones.
 */
#include "kit/core/models/AdsUnityModel.h"

#include "engine/io/JsonReader.h"

namespace Pelikit {

void FromJson(const nlohmann::json& json, AdsUnityModel& model) {
  FromJson(json, static_cast<IAdsModel&>(model));
  engine::JsonReader::ReadField(json, "GameId", model.GameId);
  engine::JsonReader::ReadField(json, "BannerID", model.BannerID);
  // The key must match the files' spelling; "InterstitialID" would be ignored here.
  engine::JsonReader::ReadField(json, "IntersitialID", model.IntersitialID);
  engine::JsonReader::ReadField(json, "RewardedID", model.RewardedID);
}

}  // namespace Pelikit
