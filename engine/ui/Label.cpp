/*
 * Holds text and its style, and parses the markup only when the runs are asked for. Setters that
 * really change something raise the revision through Changed, and Runs parses again when that
 * number differs from the one it last parsed.
 */
#include "engine/ui/Label.h"

#include "engine/core/Trace.h"
#include "engine/ui/RichText.h"

namespace engine {

void Label::SetText(std::string value) {
  if (value == text) return;
  text = std::move(value);
  Changed();
  if (!Name().empty() && Trace::IsOn()) Trace::Emit("text", {{"obj", Name()}, {"value", text}});
}

void Label::SetFontSize(float value) {
  // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
  if (value == fontSize || !(value > 0.0f)) return;
  fontSize = value;
  Changed();
}

void Label::SetBold(bool value) {
  if (value == bold) return;
  bold = value;
  Changed();
}

void Label::SetAlignment(TextAlign value) {
  if (value == alignment) return;
  alignment = value;
  Changed();
}

void Label::SetWrap(bool value) {
  if (value == wrap) return;
  wrap = value;
  Changed();
}

void Label::SetRichTextEnabled(bool value) {
  if (value == richText) return;
  richText = value;
  Changed();
}

const std::vector<TextRun>& Label::Runs() const {
  // The parsed revision starts at 0 and the revision at 1, so the first call parses.
  if (parsedRevision != revision) {
    runs = RichText::Parse(text, {std::nullopt, fontSize, bold}, richText);
    parsedRevision = revision;
  }
  return runs;
}

void Label::Changed() { ++revision; }

}  // namespace engine
