/*
 * Loads the base switch and the app list from the same JSON object.
 */
#include "kit/core/models/SuggestGlobalModel.h"

#include "engine/io/JsonReader.h"

namespace Pelikit {

void FromJson(const nlohmann::json& json, SuggestGlobalModel& model) {
  FromJson(json, static_cast<SBaseModel&>(model));
  engine::JsonReader::ReadField(json, "Packages", model.Packages);
}

}  // namespace Pelikit
