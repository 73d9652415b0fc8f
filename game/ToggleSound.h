#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// A switch shown as a pair of looks: `gEnable` while on, `gDisable` while off.
class ToggleSound : public engine::Component {
 public:
  // The on look and the off look (set up with the scene).
  engine::Ref<engine::GameObject> gEnable;
  engine::Ref<engine::GameObject> gDisable;

  bool IsEnable() const { return isEnable; }
  void SetIsEnable(bool value) { isEnable = value; }

  // On or off: exactly one of the two looks is active.
  void SetHighlight(bool isOn);
  // SetHighlight with the other state.
  void SwitchState() { SetHighlight(!isEnable); }

 private:
  bool isEnable = false;
};
