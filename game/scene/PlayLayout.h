#pragma once

namespace engine {
class GameObject;
}

// The play screen: pPlay with its PlayPanel and its sub-panels.
class PlayLayout {
 public:
  // Builds the panel's tree under `parent`, stretched over it, and returns its object.
  static engine::GameObject& Build(engine::GameObject& parent);
};
