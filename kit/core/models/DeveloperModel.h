#pragma once

#include <string>

#include "kit/core/models/SBaseModel.h"

namespace Pelikit {

// Store identifiers.
struct DeveloperModel : SBaseModel {
  std::string_view Name() const override { return "DeveloperModel"; }

  std::string AppID;        // this application's store identifier
  std::string DeveloperID;  // the maker's developer identifier
  std::string AccID;        // suffix of the fallback suggestion picture "Textures/Suggest/game_default_"
};

}  // namespace Pelikit
