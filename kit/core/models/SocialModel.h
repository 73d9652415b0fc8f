#pragma once

#include <string>

#include "kit/core/models/SBaseModel.h"

namespace Pelikit {

// Share texts, chosen by App.ApplyLang, and the fan page.
struct SocialModel : SBaseModel {
  std::string_view Name() const override { return "SocialModel"; }

  std::string TitleShareVN;    // share title, Vietnamese
  std::string TitleShareEN;    // share title, English
  std::string ContentShareVN;  // share body, Vietnamese
  std::string ContentShareEN;  // share body, English
  std::string FanpageUrl;      // address the fan-page action opens
};

}  // namespace Pelikit
