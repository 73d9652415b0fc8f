#pragma once

namespace engine {
class GameObject;
}

// The win panel: pWin with its WinPanel, inactive.
class WinLayout {
 public:
  // Builds the panel's tree under `parent`, stretched over it, and returns its object.
  static engine::GameObject& Build(engine::GameObject& parent);
};
