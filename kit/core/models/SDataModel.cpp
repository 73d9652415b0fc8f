/*
 * Fills the configuration root from one JSON object: the top-level numbers and the address
 * directly, and each feature's section from the value under its own key. No read depends on
 * another, so their order carries no meaning.
 */
#include "kit/core/models/SDataModel.h"

#include "engine/io/JsonReader.h"

namespace Pelikit {

void FromJson(const nlohmann::json& json, SDataModel& model) {
  engine::JsonReader::ReadField(json, "ID", model.ID);
  engine::JsonReader::ReadField(json, "IsDownload", model.IsDownload);
  engine::JsonReader::ReadField(json, "ConfigURL", model.ConfigURL);
  engine::JsonReader::ReadField(json, "ForceUpdate", model.ForceUpdate);
  engine::JsonReader::ReadField(json, "AdsModel", model.AdsModel);
  engine::JsonReader::ReadField(json, "Social", model.Social);
  engine::JsonReader::ReadField(json, "GameCenter", model.GameCenter);
  engine::JsonReader::ReadField(json, "PushNoti", model.PushNoti);
  engine::JsonReader::ReadField(json, "Developer", model.Developer);
  engine::JsonReader::ReadField(json, "App", model.App);
  engine::JsonReader::ReadField(json, "Suggest", model.Suggest);
}

}  // namespace Pelikit
