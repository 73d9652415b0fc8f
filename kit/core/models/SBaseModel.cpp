/*
 * Reads the one field that derived models share, their switch.
 */
#include "kit/core/models/SBaseModel.h"

#include "engine/io/JsonReader.h"

namespace Pelikit {

void FromJson(const nlohmann::json& json, SBaseModel& model) {
  engine::JsonReader::ReadField(json, "IsOn", model.IsOn);
}

}  // namespace Pelikit
