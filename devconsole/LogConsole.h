#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
class Label;
}

namespace devconsole {

class LogHistory;

// The log console over the game: the newest lines of the World's LogHistory, warnings
// in yellow and errors in red, following new lines until the tester scrolls back (drag
// the panel, or the arrow buttons the template wires up). Main thread only.
class LogConsole : public engine::PointerHandler {
 public:
  // Lines on screen at once.
  static constexpr std::size_t kVisibleLines = 24;

  // `text` shows the lines; `status` how many there are and how far back the view is.
  LogConsole(engine::Label& text, engine::Label& status);

  // One page towards older lines; one page towards newer ones.
  void ScrollUp();
  void ScrollDown();
  // Forgets the kept lines.
  void Clear();
  // How many lines the view stands back from the newest.
  std::size_t Offset() const { return offset; }

  bool Handles(engine::PointerEventType type) const override;

 protected:
  void Update() override;
  // Dragging the lines down brings older ones in, as on a phone.
  void OnDrag(const engine::PointerData& data) override;

 private:
  void Scroll(long lines);
  void Refresh();
  LogHistory* History() const;

  engine::Ref<engine::Label> text;
  engine::Ref<engine::Label> status;
  std::size_t offset = 0;
  std::size_t lineCount = 0;
  float dragRest = 0.0f;
  std::uint64_t shownRevision = 0;
  bool dirty = true;
};

}  // namespace devconsole
