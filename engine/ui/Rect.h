#pragma once

#include "engine/core/Vector2.h"

namespace engine {

// An axis-aligned rectangle: its lower-left corner and its size (y up). Plain value.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  // The right and top edges.
  constexpr float XMax() const { return x + width; }
  constexpr float YMax() const { return y + height; }
  // The lower-left corner, the size and the centre.
  constexpr Vector2 Min() const { return {x, y}; }
  constexpr Vector2 Size() const { return {width, height}; }
  constexpr Vector2 Centre() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Inside or on the border.
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= XMax() && p.y >= y && p.y <= YMax(); }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
