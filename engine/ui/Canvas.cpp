/*
 * Leaves canvas-to-window mapping to the world's screen, and gives the canvas object its centred
 * reference rectangle on creation.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Canvas::ScaleFactor() const { return GetWorld().GetScreen().Scale(); }

Vector2 Canvas::CanvasToWindow(Vector2 point) const { return GetWorld().GetScreen().CanvasToWindow(point); }

Vector2 Canvas::WindowToCanvas(Vector2 pixel) const { return GetWorld().GetScreen().WindowToCanvas(pixel); }

Rect Canvas::WindowArea() const {
  // Canvas y points up, so the top left corner has negative x and positive y: (-540, 960) for 1080
  // × 1920.
  const Vector2 topLeft = CanvasToWindow({-kReferenceResolution.x * 0.5f, kReferenceResolution.y * 0.5f});
  const float scale = ScaleFactor();
  return {topLeft.x, topLeft.y, kReferenceResolution.x * scale, kReferenceResolution.y * scale};
}

void Canvas::OnCreate() {
  RectTransform& rect = RectTransform::Require(GetGameObject());
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetPivot({0.5f, 0.5f});
  rect.SetSizeDelta(kReferenceResolution);
}

}  // namespace engine
