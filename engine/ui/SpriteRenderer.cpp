/*
 * Works out the world-space size of a sprite from its pixels, its pixels per unit and the scales
 * above it.
 */
#include "engine/ui/SpriteRenderer.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiSystem.h"

namespace engine {

bool SpriteRenderer::SetSprite(std::string_view resourcePath) {
  std::shared_ptr<Sprite> loaded = UiSystem::LoadSprite(GetWorld(), resourcePath);
  if (!loaded) return false;
  sprite = std::move(loaded);
  return true;
}

Rect SpriteRenderer::LocalBounds() const {
  if (!sprite) return {};
  const float w = static_cast<float>(sprite->Width()) / sprite->PixelsPerUnit();
  const float h = static_cast<float>(sprite->Height()) / sprite->PixelsPerUnit();
  // Centred on the origin: 200 × 100 pixels at 100 per unit give {-1, -0.5, 2, 1}.
  return {-w * 0.5f, -h * 0.5f, w, h};
}

Vector2 SpriteRenderer::BoundsSize() const {
  const Rect local = LocalBounds();
  float scaleX = 1.0f, scaleY = 1.0f;
  // Absolute values keep a mirrored (negative) scale from giving a negative size. Rotation plays
  // no part.
  for (const GameObject* node = &GetGameObject(); node; node = node->Parent()) {
    scaleX *= std::abs(node->GetTransform().localScale.x);
    scaleY *= std::abs(node->GetTransform().localScale.y);
  }
  return {local.width * scaleX, local.height * scaleY};
}

}  // namespace engine
