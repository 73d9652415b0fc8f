#pragma once

#include <string>
#include <string_view>

namespace questionbuilder {

// Text checks of the authored questions, on well-formed UTF-8.
class BuilderText {
 public:
  BuilderText() = delete;

  // The code points of `text`; a truncated last sequence is dropped.
  static std::u32string CodePoints(std::string_view text);
  // `text` in lower case for the Latin letters Vietnamese writes, runs of spaces made one
  // and the ends trimmed; diacritics stay, so "Vảy" and "Vây" differ.
  static std::u32string Folded(std::string_view text);
};

}  // namespace questionbuilder
