#pragma once

namespace engine {
class GameObject;
}

// The revive offer: pRevive with its RevivePanel, inactive.
class ReviveLayout {
 public:
  // Builds the panel's tree under `parent`, stretched over it, and returns its object.
  static engine::GameObject& Build(engine::GameObject& parent);
};
