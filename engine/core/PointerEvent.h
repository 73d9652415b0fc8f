#pragma once

#include "engine/core/Vector2.h"

namespace engine {

// One raw pointer event in canvas coordinates (origin at the canvas centre,
// x to the right, y up, in reference pixels of the 1080 × 1920 canvas).
struct PointerEvent {
  enum class Kind { Down, Up, Move };
  Kind kind = Kind::Move;
  Vector2 position;
};

}  // namespace engine
