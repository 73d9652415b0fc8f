#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace devconsole {

// How the console writes and reads numbers: the same whatever the locale, a float in
// its shortest exact decimal form ("1.5", "30").
class CheatNumber {
 public:
  // The shortest decimal text that reads back as `value`.
  static std::string Write(float value);
  // The whole text, blanks around it trimmed, as a decimal number; none when it is not one.
  static std::optional<float> ReadFloat(std::string_view text);
  // The whole text, blanks around it trimmed, as a 32-bit integer; none when it is not one.
  static std::optional<int> ReadInt(std::string_view text);
};

}  // namespace devconsole
