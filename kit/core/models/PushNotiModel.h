#pragma once

#include <vector>

#include "kit/core/models/PushNotiItemModel.h"
#include "kit/core/models/SBaseModel.h"

namespace Pelikit {

// Local notifications and the messages they draw from.
struct PushNotiModel : SBaseModel {
  std::string_view Name() const override { return "PushNotiModel"; }

  std::vector<PushNotiItemModel> Packpages;  // the messages (the key is spelled as the files have it)
};

}  // namespace Pelikit
