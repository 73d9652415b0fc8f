#pragma once

#include <optional>
#include <string>

#include "engine/ui/Color.h"

namespace engine {

// How a stretch of label text looks. A run without its own colour takes the label's.
struct TextStyle {
  std::optional<Color> color;
  float size = 40.0f;
  bool bold = false;
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// A stretch of text in one style; a run whose text is "\n" is a line break.
struct TextRun {
  std::string text;
  TextStyle style;
  bool IsLineBreak() const { return text == "\n"; }
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

}  // namespace engine
