#pragma once

namespace engine {
class GameObject;
}

// The advisory-team panel: pAdvisory with its AdvisoryPanel and three advisor cards,
// inactive.
class AdvisoryLayout {
 public:
  // Builds the panel's tree under `parent`, stretched over it, and returns its object.
  static engine::GameObject& Build(engine::GameObject& parent);
};
