/*
 * Fills what both network models share, so their readers call this one first.
 */
#include "kit/core/models/IAdsModel.h"

#include "engine/io/JsonReader.h"

namespace Pelikit {

void FromJson(const nlohmann::json& json, IAdsModel& model) {
  FromJson(json, static_cast<SBaseModel&>(model));
  engine::JsonReader::ReadField(json, "TypeID", model.TypeID);
}

}  // namespace Pelikit
