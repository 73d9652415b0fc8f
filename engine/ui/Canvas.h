#pragma once

#include "engine/core/Component.h"
#include "engine/core/Screen.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Rect.h"

namespace engine {

// The root of a UI tree: a rectangle of the reference resolution (portrait
// 1080 × 1920 canvas units) centred on the canvas origin, scaled into the
// window with its aspect kept and letterboxed, as engine::Screen maps it.
// Its object is meant to be a root of the scene, unmoved and unscaled, so that
// root space and canvas space are the same.
class Canvas : public Component {
 public:
  static constexpr Vector2 kReferenceResolution{Screen::kReferenceWidth, Screen::kReferenceHeight};

  // Window pixels per canvas unit.
  float ScaleFactor() const;
  // Canvas point (origin centre, y up) ↔ window pixel (origin top left, y down).
  Vector2 CanvasToWindow(Vector2 point) const;
  Vector2 WindowToCanvas(Vector2 pixel) const;
  // The area the canvas covers in the window, in pixels from the top left.
  Rect WindowArea() const;

 protected:
  void OnCreate() override;
};

}  // namespace engine
