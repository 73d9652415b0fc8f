#pragma once

#include <string>
#include <string_view>

namespace questions {

// UTF-8 decoding as the cipher does it: the result is well-formed UTF-8, with every
// ill-formed sequence (each maximal subpart, as Unicode recommends) replaced by U+FFFD.
class Utf8 {
 public:
  Utf8() = delete;

  static std::string Decode(std::string_view bytes);
};

}  // namespace questions
