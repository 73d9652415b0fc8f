// Label text through the engine's markup reader, with and without rich text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/RichText.h"
#include "fuzz/FuzzCheck.h"

namespace {

// What every result holds: no empty run, line breaks alone in their run, nothing that
// draws nothing, neighbours of one style merged, sizes in range.
void ExpectWellFormed(const std::vector<engine::TextRun>& runs, const engine::TextStyle& base) {
  // Neighbours are compared through i - 1, so the order of the runs matters here.
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const engine::TextRun& run = runs[i];
    fuzz::Expect(!run.text.empty(), "no run is empty");
    if (run.IsLineBreak()) continue;
    // The length 3 is given because a view made from the bare literal would end at its U+0000.
    fuzz::Expect(run.text.find_first_of(std::string_view("\n\r\0", 3)) == std::string::npos,
                 "line breaks, carriage returns and U+0000 never reach a run's text");
    // The label's own size passes whatever it is; the range binds only sizes that differ from it.
    fuzz::Expect(run.style.size == base.size || (run.style.size > 0.0f && run.style.size <= 1000.0f),
                 "a size is the label's or one in (0, 1000]");
    // Two runs of one style may stand on either side of a line break, so a pair is compared only
    // when no break lies between.
    if (i > 0 && !runs[i - 1].IsLineBreak()) {
      fuzz::Expect(!(runs[i - 1].style == run.style), "neighbouring runs of one style are merged");
    }
  }
}

// Line break runs add their text too, so a newline counts in the comparisons below.
std::string Joined(const std::vector<engine::TextRun>& runs) {
  std::string text;
  for (const engine::TextRun& run : runs) text += run.text;
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  const engine::TextStyle base;

  const std::vector<engine::TextRun> plain = engine::RichText::Parse(text, base, false);
  ExpectWellFormed(plain, base);
  // Newlines stay in the expected text; only U+0000 and carriage returns are dropped.
  std::string shown(text);
  std::erase_if(shown, [](char c) { return c == '\0' || c == '\r'; });
  fuzz::Expect(Joined(plain) == shown, "without rich text every character but U+0000 and '\\r' shows");

  const std::vector<engine::TextRun> rich = engine::RichText::Parse(text, base);
  ExpectWellFormed(rich, base);
  // Both sizes are in bytes.
  fuzz::Expect(Joined(rich).size() <= shown.size(), "markup only ever takes characters away");
  if (text.find('<') == std::string_view::npos) {
    fuzz::Expect(rich == plain, "text without tags reads the same either way");
  }
  return 0;
}
