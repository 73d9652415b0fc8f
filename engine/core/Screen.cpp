/*
 * Maps between window pixels and canvas points with one uniform scale about the window's centre;
 * both directions flip y, so they must change together.
 */
#include "engine/core/Screen.h"

#include <algorithm>

namespace engine {

void Screen::SetSize(int w, int h) {
  // At least 1, so that Scale stays above zero and WindowToCanvas can divide by it.
  width = std::max(1, w);
  height = std::max(1, h);
}

float Screen::Scale() const {
  return std::min(static_cast<float>(width) / kReferenceWidth, static_cast<float>(height) / kReferenceHeight);
}

Vector2 Screen::WindowToCanvas(Vector2 pixel) const {
  const float scale = Scale();
  return {(pixel.x - width * 0.5f) / scale, (height * 0.5f - pixel.y) / scale};
}

Vector2 Screen::CanvasToWindow(Vector2 point) const {
  const float scale = Scale();
  return {width * 0.5f + point.x * scale, height * 0.5f - point.y * scale};
}

}  // namespace engine
