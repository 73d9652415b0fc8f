#pragma once

namespace engine {
class GameObject;
}

// Phone a friend: pCall with its CallPanel, inactive.
class CallLayout {
 public:
  // Builds the panel's tree under `parent`, stretched over it, and returns its object.
  static engine::GameObject& Build(engine::GameObject& parent);
};
