#pragma once

#include <string>

#include "kit/core/models/SBaseModel.h"

namespace Pelikit {

// Base of the two ad network models: IsOn 1 makes the ads manager create the network's adapter.
struct IAdsModel : SBaseModel {
  std::string_view Name() const override { return "IAdsModel"; }

  std::string TypeID;  // not read
};

}  // namespace Pelikit
