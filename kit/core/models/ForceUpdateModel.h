#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "kit/core/models/SBaseModel.h"

namespace Pelikit {

// The force-update popup: IsOn 1 puts the kit into force-update mode.
struct ForceUpdateModel : SBaseModel {
  std::string_view Name() const override { return "ForceUpdateModel"; }

  std::string AppUrl;  // the store address the popup opens
};

// Fills `model` from a JSON object by field name (see JsonReader).
void FromJson(const nlohmann::json& json, ForceUpdateModel& model);

}  // namespace Pelikit
