#pragma once

namespace engine {
class GameObject;
}

// The main menu: pMenu with its MenuPanel.
class MenuLayout {
 public:
  // Builds the panel's tree under `parent`, stretched over it, and returns its object.
  static engine::GameObject& Build(engine::GameObject& parent);
};
