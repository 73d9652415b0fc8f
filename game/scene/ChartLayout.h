#pragma once

namespace engine {
class GameObject;
}

// The audience's poll: pChart with its ChartPanel, inactive.
class ChartLayout {
 public:
  // Builds the panel's tree under `parent`, stretched over it, and returns its object.
  static engine::GameObject& Build(engine::GameObject& parent);
};
