/*
 * Fills the application's settings from JSON, the shared IsOn first.
 */
#include "kit/core/models/AppModel.h"

#include "engine/io/JsonReader.h"

namespace Pelikit {

void FromJson(const nlohmann::json& json, AppModel& model) {
  FromJson(json, static_cast<SBaseModel&>(model));
  engine::JsonReader::ReadField(json, "GameID", model.GameID);
  engine::JsonReader::ReadField(json, "IsVertical", model.IsVertical);
  engine::JsonReader::ReadField(json, "GameName", model.GameName);
  // Without this key the field stays 0, which SManager::IsEN reports as not English; only 1 counts
  // as English.
  engine::JsonReader::ReadField(json, "ApplyLang", model.ApplyLang);
  engine::JsonReader::ReadField(json, "IsClearRate", model.IsClearRate);
  engine::JsonReader::ReadField(json, "IsClearData", model.IsClearData);
}

}  // namespace Pelikit
