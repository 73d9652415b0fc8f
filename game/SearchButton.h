#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Color.h"

namespace engine {
class Image;
}

// An icon with two colours: `clEnable` while on, `clDisable` while off.
class SearchButton : public engine::Component {
 public:
  // The icon and its two tints (set up with the scene).
  engine::Ref<engine::Image> imgIcon;
  engine::Color clEnable = engine::colors::kWhite;
  engine::Color clDisable = engine::colors::kWhite;

  bool IsEnable() const { return isEnable; }
  void SetIsEnable(bool value) { isEnable = value; }

  // On or off: the icon takes the matching colour.
  void Init(bool isOn);
  // Flips the state and applies it.
  void Switch() { Init(!isEnable); }

 private:
  bool isEnable = false;
};
