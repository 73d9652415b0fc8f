/*
 * Fills the store identifiers from JSON, after the shared switch.
 */
#include "kit/core/models/DeveloperModel.h"

#include "engine/io/JsonReader.h"

namespace Pelikit {

void FromJson(const nlohmann::json& json, DeveloperModel& model) {
  // The cast picks the base reader; passing model itself would recurse.
  FromJson(json, static_cast<SBaseModel&>(model));
  engine::JsonReader::ReadField(json, "AppID", model.AppID);
  engine::JsonReader::ReadField(json, "DeveloperID", model.DeveloperID);
  engine::JsonReader::ReadField(json, "AccID", model.AccID);
}

}  // namespace Pelikit
