#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/TextStyle.h"

namespace engine {

// Reads the markup of label text into styled runs. Tags: <color=NAME>,
// <color=#RRGGBB>, <color=#RRGGBBAA> (the value may be quoted with ' or "),
// <size=N> (0 < N ≤ 1000, may be quoted), <b>, each closed by </color>, </size>, </b>.
// A closing tag ends the nearest open tag of its kind; tags opened inside it and
// left open, unknown or malformed tags, and closings without an opening all
// show as plain text. "\n" breaks the line; U+0000 and '\r' draw nothing.
class RichText {
 public:
  // The runs of `text`, adjacent runs of one style merged. Without `rich`,
  // tags are plain text and only line breaks and U+0000 are treated.
  static std::vector<TextRun> Parse(std::string_view text, const TextStyle& base, bool rich = true);
};

}  // namespace engine
