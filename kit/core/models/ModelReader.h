#pragma once

#include <memory>
#include <string_view>

#include "kit/core/models/SDataModel.h"
#include "kit/core/models/SuggestGlobalModel.h"

namespace Pelikit {

// Reads the kit's configuration files into their models. Keys are the field names, case
// and all; a missing key or a value of another JSON type leaves its field at the
// default, unknown keys are ignored.
class ModelReader {
 public:
  // The configuration in `text`; none when the text is not a JSON object.
  static std::unique_ptr<SDataModel> ReadDataModel(std::string_view text);
  // The global suggestion list in `text`; none when the text is not a JSON object.
  static std::unique_ptr<SuggestGlobalModel> ReadSuggestGlobal(std::string_view text);
};

}  // namespace Pelikit
