/*
 * Shows a window of kVisibleLines lines on the World's LogHistory. The offset counts lines back
 * from the newest, and lineCount is the history's size at the last Refresh. Scrolling and clearing
 * do not touch the labels: they set dirty, and Update redraws when that is set or when the
 * history's revision differs from the one shown, so an idle frame rebuilds no text.
 */
#include "devconsole/LogConsole.h"

#include <algorithm>
#include <string>
#include <vector>

#include "devconsole/LogHistory.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"

namespace devconsole {
namespace {

// A log line on one console line, coloured by its level: the kit's own colour mark-up
// goes, since some of its colours do not read on the console's dark panel.
std::string Shown(const LogHistory::Line& line) {
  std::string text;
  for (const engine::TextRun& run : engine::RichText::Parse(line.text, {})) text += run.IsLineBreak() ? " " : run.text;
  switch (line.level) {
    case engine::LogLevel::Warning:
      return "<color=#FFD54A>" + text + "</color>";
    case engine::LogLevel::Error:
      return "<color=#FF6B6B>" + text + "</color>";
    case engine::LogLevel::Message:
      break;
  }
  return text;
}

}  // namespace

LogConsole::LogConsole(engine::Label& textLabel, engine::Label& statusLabel) : text(&textLabel), status(&statusLabel) {}

void LogConsole::ScrollUp() { Scroll(static_cast<long>(kVisibleLines)); }

void LogConsole::ScrollDown() { Scroll(-static_cast<long>(kVisibleLines)); }

void LogConsole::Clear() {
  if (LogHistory* history = History()) history->Clear();
  offset = 0;
  dirty = true;
}

bool LogConsole::Handles(engine::PointerEventType type) const {
  return type == engine::PointerEventType::BeginDrag || type == engine::PointerEventType::Drag ||
         type == engine::PointerEventType::EndDrag;
}

void LogConsole::Update() {
  LogHistory* history = History();
  if (!history) return;
  if (!dirty && history->Revision() == shownRevision) return;
  Refresh();
}

void LogConsole::OnDrag(const engine::PointerData& data) {
  engine::Label* label = text.Get();
  if (!label) return;
  const float lineHeight = label->FontSize() * 1.2f;
  dragRest -= data.delta.y;
  const long lines = static_cast<long>(dragRest / lineHeight);
  if (lines == 0) return;
  // Only whole lines are taken off and the rest waits for the next event, so slow drags add up: at
  // a line height of 24, a rest of 60 scrolls 2 lines and keeps 12.
  dragRest -= static_cast<float>(lines) * lineHeight;
  Scroll(-lines);
}

void LogConsole::Scroll(long lines) {
  // With 30 lines the furthest offset is 6, so a page of 24 from the newest line stops there. The
  // sum is signed because a step towards newer lines can take it below zero before the clamp.
  const long furthest = static_cast<long>(lineCount > kVisibleLines ? lineCount - kVisibleLines : 0);
  offset = static_cast<std::size_t>(std::clamp(static_cast<long>(offset) + lines, 0L, furthest));
  dirty = true;
}

// Needs a history to exist; Update checks this before calling.
void LogConsole::Refresh() {
  LogHistory* history = History();
  // Read before the lines are copied: a line added by another thread in between then costs one
  // extra redraw. In the opposite order it would count as shown without being on screen.
  shownRevision = history->Revision();
  const std::vector<LogHistory::Line> lines = history->Lines();
  lineCount = lines.size();
  const std::size_t furthest = lineCount > kVisibleLines ? lineCount - kVisibleLines : 0;
  // The history may have shrunk since the last scroll, and a larger offset would make the
  // subtraction below wrap around.
  offset = std::min(offset, furthest);
  // With 200 lines and an offset of 10, end is 190 and begin 166, which shows indexes 166 to 189.
  const std::size_t end = lineCount - offset;
  const std::size_t begin = end > kVisibleLines ? end - kVisibleLines : 0;
  std::string shown;
  for (std::size_t i = begin; i < end; ++i) {
    if (!shown.empty()) shown += '\n';
    shown += Shown(lines[i]);
  }
  if (engine::Label* label = text.Get()) label->SetText(std::move(shown));
  std::string summary = "Log: " + std::to_string(lineCount) + " of the last " +
                        std::to_string(LogHistory::kCapacity) + " lines";
  if (offset > 0) summary += ", " + std::to_string(offset) + " back";
  if (engine::Label* label = status.Get()) label->SetText(std::move(summary));
  dirty = false;
}

LogHistory* LogConsole::History() const { return GetWorld().GetService<LogHistory>(); }

}  // namespace devconsole
