/*
 * Reads the inherited switch through the base overload, then the messages, from one JSON object.
 */
#include "kit/core/models/PushNotiModel.h"

#include "engine/io/JsonReader.h"

namespace Pelikit {

void FromJson(const nlohmann::json& json, PushNotiModel& model) {
  FromJson(json, static_cast<SBaseModel&>(model));
  engine::JsonReader::ReadField(json, "Packpages", model.Packpages);
}

}  // namespace Pelikit
