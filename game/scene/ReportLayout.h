#pragma once

namespace engine {
class GameObject;
}

// The question report panel: pReport with its ReportPanel, inactive.
class ReportLayout {
 public:
  // Builds the panel's tree under `parent`, stretched over it, and returns its object.
  static engine::GameObject& Build(engine::GameObject& parent);
};
