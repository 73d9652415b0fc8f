#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Color.h"

namespace engine {

class RectTransform;

// Something a canvas draws in its element's rectangle (an image, a label): a
// colour with opacity, whether the pointer can hit it, and a tint that the
// widget owning it lays over the colour while drawing (pressed or disabled
// look) without changing the colour itself. Adds a RectTransform to its object.
class Graphic : public Component {
 public:
  // The colour the graphic is drawn in (default white).
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  // The colour's opacity.
  float Alpha() const { return color.a; }
  void SetAlpha(float value) { color.a = value; }

  // Whether the pointer stops at this graphic (default true).
  bool RaycastTarget() const { return raycastTarget; }
  void SetRaycastTarget(bool value) { raycastTarget = value; }

  // The widget's tint, multiplied into the colour when drawing (default white).
  Color Tint() const { return tint; }
  void SetTint(Color value) { tint = value; }

  // The element's rectangle.
  RectTransform& GetRect() const;

 protected:
  void OnCreate() final;

 private:
  Color color = colors::kWhite;
  Color tint = colors::kWhite;
  bool raycastTarget = true;
};

}  // namespace engine
