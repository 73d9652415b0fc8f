#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/PointerEvent.h"

namespace engine {

class GameObject;

// The single pointer (mouse or one touch). The window and the driver queue raw
// events; the UI's input system takes them in the input phase of the next frame.
class Pointer {
 public:
  using Locator = std::function<std::optional<Vector2>(const GameObject&)>;

  void Queue(PointerEvent event) {
    queued.push_back(event);
    lastPosition = event.position;
  }
  // Where the last queued event happened.
  Vector2 LastPosition() const { return lastPosition; }
  // Input phase: hands over the events queued since the last frame.
  void TakeEvents(std::vector<PointerEvent>& out);
  bool HasQueued() const { return !queued.empty(); }

  // Where on the canvas an object's centre lies; the UI installs this.
  void SetLocator(Locator value) { locator = std::move(value); }
  // The object's centre; its world position when no UI locator is installed.
  Vector2 CentreOf(const GameObject& object) const;

 private:
  std::vector<PointerEvent> queued;
  Locator locator;
  Vector2 lastPosition;
};

}  // namespace engine
