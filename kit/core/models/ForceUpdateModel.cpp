/*
 * Fills the force-update settings; the inherited IsOn is what SManager checks at start-up.
 */
#include "kit/core/models/ForceUpdateModel.h"

#include "engine/io/JsonReader.h"

namespace Pelikit {

void FromJson(const nlohmann::json& json, ForceUpdateModel& model) {
  FromJson(json, static_cast<SBaseModel&>(model));
  engine::JsonReader::ReadField(json, "AppUrl", model.AppUrl);
}

}  // namespace Pelikit
