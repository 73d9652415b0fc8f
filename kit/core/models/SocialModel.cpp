/*
 * Loads the share texts and the fan page on top of the base switch.
 */
#include "kit/core/models/SocialModel.h"

#include "engine/io/JsonReader.h"

namespace Pelikit {

void FromJson(const nlohmann::json& json, SocialModel& model) {
  // The cast selects the base overload; without it the call would pick this same function and
  // recurse without end.
  FromJson(json, static_cast<SBaseModel&>(model));
  engine::JsonReader::ReadField(json, "TitleShareVN", model.TitleShareVN);
  engine::JsonReader::ReadField(json, "TitleShareEN", model.TitleShareEN);
  engine::JsonReader::ReadField(json, "ContentShareVN", model.ContentShareVN);
  engine::JsonReader::ReadField(json, "ContentShareEN", model.ContentShareEN);
  engine::JsonReader::ReadField(json, "FanpageUrl", model.FanpageUrl);
}

}  // namespace Pelikit
