#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

// A button that can be greyed out: while off it takes no press and an overlay lies over it.
class StateButton : public engine::Component {
 public:
  // The button and its grey overlay (set up with the scene).
  engine::Ref<engine::Button> myButton;
  engine::Ref<engine::Image> imgDisable;

  // On: pressable, overlay hidden; off: not pressable, overlay shown.
  void Init(bool isOn);
};
