#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

// An icon with two pictures: `sprEnable` while on, `sprDisable` while off.
class ToggleButton : public engine::Component {
 public:
  // The two pictures and the image that shows one of them (set up with the scene).
  std::shared_ptr<engine::Sprite> sprEnable;
  std::shared_ptr<engine::Sprite> sprDisable;
  engine::Ref<engine::Image> imgIcon;

  bool IsEnable() const { return isEnable; }
  void SetIsEnable(bool value) { isEnable = value; }

  // On or off: the icon shows the matching picture.
  void Init(bool isOn);
  // Init with the other state; for binding to a button.
  void SwitchState() { Init(!isEnable); }

 private:
  bool isEnable = false;
};
