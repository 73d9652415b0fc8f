/*
 * Looks up the main scene and the pointer input for the panels and keeps each in a reference; a
 * search that finds nothing is repeated on the next call.
 */
#include "game/BasePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/PointerInput.h"
#include "game/Constant.h"
#include "game/MainScene.h"

::MainScene* BasePanel::MainScene() {
  if (!mainScene) {
    if (engine::GameObject* root = GetWorld().Find(Constant::NAME_MAIN_SCENE)) {
      if (auto* scene = root->GetComponent<::MainScene>()) mainScene = scene;
    }
  }
  return mainScene.Get();
}

engine::PointerInput* BasePanel::RayCaster() {
  if (!rayCaster) rayCaster = GetWorld().FindObjectOfType<engine::PointerInput>(true);
  return rayCaster.Get();
}
