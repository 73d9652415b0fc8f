/*
 * Fills one notification message from its JSON object, taking each field from the key that matches
 * the member's name.
 */
#include "kit/core/models/PushNotiItemModel.h"

#include "engine/io/JsonReader.h"

namespace Pelikit {

void FromJson(const nlohmann::json& json, PushNotiItemModel& model) {
  engine::JsonReader::ReadField(json, "Content", model.Content);
  engine::JsonReader::ReadField(json, "Title", model.Title);
  engine::JsonReader::ReadField(json, "IconNumber", model.IconNumber);
}

}  // namespace Pelikit
