#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextStyle.h"

namespace engine {

// Where text sits in its rectangle.
enum class TextAlign {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight,
};

// Text in its element's rectangle: UTF-8 with rich-text markup (RichText),
// a font size in canvas units, a colour, an alignment, and wrapping at the
// rectangle's width. A change of text on a named object writes a `text` trace
// event; the driver's dump shows the text.
class Label : public Graphic {
 public:
  // The text with its markup.
  const std::string& Text() const { return text; }
  void SetText(std::string value);

  // Font size in canvas units (default 40), bold face, alignment in the rectangle.
  float FontSize() const { return fontSize; }
  void SetFontSize(float value);
  bool Bold() const { return bold; }
  void SetBold(bool value);
  TextAlign Alignment() const { return alignment; }
  void SetAlignment(TextAlign value);
  // Breaks lines at spaces to stay within the rectangle's width (default on).
  bool Wrap() const { return wrap; }
  void SetWrap(bool value);
  // Reads markup (default on); off, tags show as written.
  bool RichTextEnabled() const { return richText; }
  void SetRichTextEnabled(bool value);

  // The text as styled runs (parsed once per change).
  const std::vector<TextRun>& Runs() const;
  // Grows with every change that moves or reshapes the text (not colour).
  std::uint64_t Revision() const { return revision; }

  // The text, for the driver's dump.
  std::string DumpText() const override { return text; }

 private:
  void Changed();

  std::string text;
  float fontSize = 40.0f;
  bool bold = false;
  TextAlign alignment = TextAlign::MiddleCenter;
  bool wrap = true;
  bool richText = true;
  std::uint64_t revision = 1;
  mutable std::vector<TextRun> runs;
  mutable std::uint64_t parsedRevision = 0;
};

}  // namespace engine
