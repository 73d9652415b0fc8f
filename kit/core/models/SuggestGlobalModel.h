#pragma once

#include <vector>

#include "kit/core/models/SBaseModel.h"
#include "kit/core/models/SuggestItemModel.h"

namespace Pelikit {

// The content of the downloaded global suggestion list.
struct SuggestGlobalModel : SBaseModel {
  std::string_view Name() const override { return "SuggestGlobalModel"; }

  std::vector<SuggestItemModel> Packages;  // the suggested apps
};

}  // namespace Pelikit
