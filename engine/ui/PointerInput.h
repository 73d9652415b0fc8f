#pragma once

#include "engine/core/Component.h"

namespace engine {

// The one pointer-input component of the whole UI: while it is enabled and
// active, the UI system hands the pointer's events to the elements; while it
// is off, no element gets any, and a press in progress is let go (its element
// gets pointer up and end drag, never a click). Switching it on or off writes
// an `input` trace event.
class PointerInput : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
