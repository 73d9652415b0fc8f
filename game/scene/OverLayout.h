#pragma once

namespace engine {
class GameObject;
}

// The game-over panel: pOver with its OverPanel, inactive.
class OverLayout {
 public:
  // Builds the panel's tree under `parent`, stretched over it, and returns its object.
  // The panel's play screen is set once the play screen exists.
  static engine::GameObject& Build(engine::GameObject& parent);
};
