/*
 * Fills one suggested app from its JSON object. Every key is spelled like its member but is a
 * separate literal, so renaming a member leaves the file format alone, while changing a key stops
 * existing files from filling that field.
 */
#include "kit/core/models/SuggestItemModel.h"

#include "engine/io/JsonReader.h"

namespace Pelikit {

void FromJson(const nlohmann::json& json, SuggestItemModel& model) {
  engine::JsonReader::ReadField(json, "GameID", model.GameID);
  engine::JsonReader::ReadField(json, "GameName", model.GameName);
  engine::JsonReader::ReadField(json, "AppID", model.AppID);
  engine::JsonReader::ReadField(json, "Type", model.Type);
  engine::JsonReader::ReadField(json, "ApplyLang", model.ApplyLang);
  engine::JsonReader::ReadField(json, "ResUrl", model.ResUrl);
  engine::JsonReader::ReadField(json, "LocalPath", model.LocalPath);
  engine::JsonReader::ReadField(json, "ResH", model.ResH);
  engine::JsonReader::ReadField(json, "ResW", model.ResW);
}

}  // namespace Pelikit
