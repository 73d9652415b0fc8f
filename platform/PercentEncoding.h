#pragma once

#include <string>
#include <string_view>

namespace platform {

// Percent-encoding of address parts (queries, e-mail fields).
class PercentEncoding {
 public:
  // Letters, digits and "-._~" kept; every other byte (UTF-8 included) as %XX.
  static std::string Encode(std::string_view text);
};

}  // namespace platform
