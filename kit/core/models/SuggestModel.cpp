/*
 * Reads the suggested-app settings in two layers: the base overload takes the switch, then the
 * other fields come from the same object, so both sit side by side in the file.
 */
#include "kit/core/models/SuggestModel.h"

#include "engine/io/JsonReader.h"

namespace Pelikit {

void FromJson(const nlohmann::json& json, SuggestModel& model) {
  FromJson(json, static_cast<SBaseModel&>(model));
  engine::JsonReader::ReadField(json, "ForceID", model.ForceID);
  engine::JsonReader::ReadField(json, "ShowFrequency", model.ShowFrequency);
  engine::JsonReader::ReadField(json, "GlobalURL", model.GlobalURL);
  engine::JsonReader::ReadField(json, "OpenAppCount", model.OpenAppCount);
  engine::JsonReader::ReadField(json, "Packages", model.Packages);
}

}  // namespace Pelikit
