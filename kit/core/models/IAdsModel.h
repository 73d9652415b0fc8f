#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "kit/core/models/SBaseModel.h"

namespace Pelikit {

// Base of the two ad network models: IsOn 1 makes the ads manager create the network's adapter.
struct IAdsModel : SBaseModel {
  std::string_view Name() const override { return "IAdsModel"; }

  std::string TypeID;  // not read
};

// Fills `model` from a JSON object by field name (see JsonReader).
void FromJson(const nlohmann::json& json, IAdsModel& model);

}  // namespace Pelikit
