#pragma once

#include <string>

#include "kit/core/models/SBaseModel.h"

namespace Pelikit {

// The force-update popup: IsOn 1 puts the kit into force-update mode.
struct ForceUpdateModel : SBaseModel {
  std::string_view Name() const override { return "ForceUpdateModel"; }

  std::string AppUrl;  // the store address the popup opens
};

}  // namespace Pelikit
