#pragma once

#include <any>

#include "engine/core/Ref.h"
#include "kit/core/SBaseElement.h"

namespace engine {
class PointerInput;
}
class MainScene;

// The base of every game panel: the four-step protocol, empty here, and the two scene
// references every panel needs, found on first use.
class BasePanel : public Pelikit::SBaseElement {
 public:
  // The panel protocol; a panel overrides the steps it needs.
  void Init() override {}
  void Show(const std::any& /*data*/) override {}
  void Hide() override {}
  void Clear() override {}

  // The scene's root component: looked for ("MAIN_SCENE" carrying a MainScene) on every
  // read until found; none while there is no such object.
  ::MainScene* MainScene();
  // The UI's one pointer-input component, found on first read; switching it off makes
  // the whole UI ignore the pointer. None while the scene has none.
  engine::PointerInput* RayCaster();

 private:
  engine::Ref<::MainScene> mainScene;
  engine::Ref<engine::PointerInput> rayCaster;
};
