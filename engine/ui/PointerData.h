#pragma once

#include "engine/core/Vector2.h"

namespace engine {

// The pointer events a UI element can take. A click is a down and an up on the
// same element with no drag in between.
enum class PointerEventType { Down, Up, Click, BeginDrag, Drag, EndDrag };

// What an element learns with a pointer event.
struct PointerData {
  Vector2 position;        // canvas point of this event (origin centre, y up)
  Vector2 pressPosition;   // canvas point where the press began
  Vector2 delta;           // canvas units moved since the previous event of the press
  Vector2 windowPosition;  // the same point in window pixels (origin top left, y down)
  bool dragging = false;   // a drag has begun in this press
};

}  // namespace engine
