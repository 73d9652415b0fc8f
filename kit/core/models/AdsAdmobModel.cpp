/*
 * Fills the first network's identifiers from JSON, after the fields it inherits.
 */
#include "kit/core/models/AdsAdmobModel.h"

#include "engine/io/JsonReader.h"

namespace Pelikit {

void FromJson(const nlohmann::json& json, AdsAdmobModel& model) {
  // The cast selects the base overload; without it this function would call itself.
  FromJson(json, static_cast<IAdsModel&>(model));
  engine::JsonReader::ReadField(json, "AppID", model.AppID);
  engine::JsonReader::ReadField(json, "BannerID", model.BannerID);
  engine::JsonReader::ReadField(json, "InterstitialID", model.InterstitialID);
  engine::JsonReader::ReadField(json, "RewardedID", model.RewardedID);
}

}  // namespace Pelikit
