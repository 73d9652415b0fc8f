/*
 * Finds the scene's camera by a depth-first search, and derives view size and window mapping from
 * the orthographic size.
 */
#include "engine/ui/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {

Camera* FirstLive(const GameObject& object) {
  // An inactive object ends the search of its whole subtree.
  if (!object.ActiveInHierarchy()) return nullptr;
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    auto* camera = dynamic_cast<Camera*>(object.ComponentAt(i));
    if (camera && camera->IsActiveAndEnabled()) return camera;
  }
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    if (Camera* found = FirstLive(*object.Child(i))) return found;
  }
  return nullptr;
}

}  // namespace

Camera* Camera::Main(const World& world) {
  for (std::size_t i = 0; i < world.RootCount(); ++i) {
    if (Camera* found = FirstLive(*world.Root(i))) return found;
  }
  return nullptr;
}

Vector2 Camera::ViewSize(int pixelWidth, int pixelHeight) const {
  const float height = orthographicSize * 2.0f;
  return {height / static_cast<float>(pixelHeight) * static_cast<float>(pixelWidth), height};
}

Affine2D Camera::WorldToWindow(int pixelWidth, int pixelHeight) const {
  const float k = static_cast<float>(pixelHeight) / (orthographicSize * 2.0f);
  const Vector3 eye = GetGameObject().WorldPosition();
  // The y scale is negative because window y runs down. With size 5 and a 1000-pixel height k is
  // 100, so an eye at x 2 shifts the picture 200 pixels left.
  return {k, 0.0f, 0.0f, -k, pixelWidth * 0.5f - eye.x * k, pixelHeight * 0.5f + eye.y * k};
}

}  // namespace engine
