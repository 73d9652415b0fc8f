/*
 * Fills the advertising settings, handing each network's nested object to that network's own
 * reader.
 */
#include "kit/core/models/AdsModel.h"

#include "engine/io/JsonReader.h"

namespace Pelikit {

void FromJson(const nlohmann::json& json, AdsModel& model) {
  // IsOn sits in the same JSON object as the keys below, not in a nested one.
  FromJson(json, static_cast<SBaseModel&>(model));
  engine::JsonReader::ReadField(json, "Admob", model.Admob);
  engine::JsonReader::ReadField(json, "Unity", model.Unity);
  // A missing order key keeps the list empty.
  engine::JsonReader::ReadField(json, "BannerOrder", model.BannerOrder);
  engine::JsonReader::ReadField(json, "InterstitialOrder", model.InterstitialOrder);
  engine::JsonReader::ReadField(json, "RewardVideoOrder", model.RewardVideoOrder);
  engine::JsonReader::ReadField(json, "InterstitialFrequency", model.InterstitialFrequency);
  engine::JsonReader::ReadField(json, "BannerPosition", model.BannerPosition);
}

}  // namespace Pelikit
