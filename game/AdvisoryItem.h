#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
}

// One advisor's card on the advisory-team panel: its answer line and the advisor's
// voice naming it. The card shows only once it has spoken. Main thread only.
class AdvisoryItem : public engine::Component {
 public:
  // The card's answer line, from the scene's setup.
  explicit AdvisoryItem(engine::Label* lblTitle);

  // The advisor names answer `index` (0 = A, 1 = B, 2 = C, anything else D): the answer
  // line, the clip of that letter, and the card shown.
  void Init(std::int32_t index);
  // Puts the card back at its horizontal home (x = 0), keeping y and depth.
  void Reset();

 private:
  engine::Ref<engine::Label> lblTitle;
};
