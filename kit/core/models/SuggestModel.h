#pragma once

#include <string>
#include <vector>

#include "kit/core/models/SBaseModel.h"
#include "kit/core/models/SuggestItemModel.h"

namespace Pelikit {

// The suggested-app service.
struct SuggestModel : SBaseModel {
  std::string_view Name() const override { return "SuggestModel"; }

  std::string ForceID;                     // GameID of the entry offered first while it is not done
  int ShowFrequency = 0;                   // chance in percent that the popup shows at start
  std::string GlobalURL;                   // address of the global suggestion list
  int OpenAppCount = 0;                    // application starts before the popup may show
  std::vector<SuggestItemModel> Packages;  // the suggested apps, in order of preference
};

}  // namespace Pelikit
