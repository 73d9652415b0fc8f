#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Color.h"
#include "engine/ui/Rect.h"

namespace engine {

class Sprite;

// A sprite drawn in the world (not on a canvas), centred on its object,
// sized by the sprite's pixels per unit and the object's placement, tinted by
// its colour. The main camera sees it; the world draws under every canvas, in
// scene order.
class SpriteRenderer : public Component {
 public:
  const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
  void SetSprite(std::shared_ptr<Sprite> value) { sprite = std::move(value); }
  // Shows the PNG resource at `resourcePath` through the UI system's cache;
  // false, with a logged warning, when there is none.
  bool SetSprite(std::string_view resourcePath);

  // The tint and opacity (default white).
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }

  // The sprite's rectangle in the object's own space, in world units.
  Rect LocalBounds() const;
  // The width and height of the drawn sprite in world units, with the
  // object's scale and its parents' (zero without a sprite).
  Vector2 BoundsSize() const;

 private:
  std::shared_ptr<Sprite> sprite;
  Color color = colors::kWhite;
};

}  // namespace engine
