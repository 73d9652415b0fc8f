/*
 * Hands over queued events by swapping buffers, and finds an object's centre through the locator
 * or, failing that, its world position.
 */
#include "engine/core/Pointer.h"

#include "engine/core/GameObject.h"

namespace engine {

void Pointer::TakeEvents(std::vector<PointerEvent>& out) {
  out.clear();
  out.swap(queued);
}

Vector2 Pointer::CentreOf(const GameObject& object) const {
  if (locator) {
    if (std::optional<Vector2> centre = locator(object)) return *centre;
  }
  const Vector3 position = object.WorldPosition();
  return {position.x, position.y};
}

}  // namespace engine
