#pragma once

namespace engine {
class GameObject;
}

// The statistics screen: pStats with its StatsPanel, inactive.
class StatsLayout {
 public:
  // Builds the panel's tree under `parent`, stretched over it, and returns its object.
  static engine::GameObject& Build(engine::GameObject& parent);
};
