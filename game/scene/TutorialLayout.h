#pragma once

namespace engine {
class GameObject;
}

// The tutorial: pTut with its TutorialPanel.
class TutorialLayout {
 public:
  // Builds the panel's tree under `parent`, stretched over it, and returns its object.
  static engine::GameObject& Build(engine::GameObject& parent);
};
