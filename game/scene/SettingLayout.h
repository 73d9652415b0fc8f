#pragma once

namespace engine {
class GameObject;
}

// The settings panel: pSetting with its SettingPanel, inactive.
class SettingLayout {
 public:
  // Builds the panel's tree under `parent`, stretched over it, and returns its object (inactive).
  static engine::GameObject& Build(engine::GameObject& parent);
};
