#pragma once

#include "engine/core/Vector2.h"

namespace engine {

// The window (or off-screen target) and its mapping to the portrait reference
// canvas: the canvas is scaled to fit with its aspect kept, letterboxed.
class Screen {
 public:
  static constexpr float kReferenceWidth = 1080.0f;
  static constexpr float kReferenceHeight = 1920.0f;

  int Width() const { return width; }
  int Height() const { return height; }
  void SetSize(int w, int h);

  // Window pixels per canvas unit.
  float Scale() const;
  // Window pixel (origin top left, y down) → canvas point (origin centre, y up).
  Vector2 WindowToCanvas(Vector2 pixel) const;
  Vector2 CanvasToWindow(Vector2 point) const;

 private:
  int width = 540;
  int height = 960;
};

}  // namespace engine
