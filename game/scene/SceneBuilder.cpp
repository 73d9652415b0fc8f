/*
 * Creates the camera, the canvas and the interface root, then fills the root with the background
 * and the panels. The panels' addresses are collected on the way, because MainScene takes them
 * when it is added to the root. The splash gets the same root as the interface to keep back, so it
 * is built after the panels.
 */
#include "game/scene/SceneBuilder.h"

#include "devconsole/DevConsole.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/KeyRouter.h"
#include "game/MainScene.h"
#include "game/scene/MenuLayout.h"
#include "game/scene/PlayLayout.h"
#include "game/scene/SplashLayout.h"
#include "game/scene/Theme.h"
#include "game/scene/TutorialLayout.h"

void SceneBuilder::Build(engine::World& world) {
  KeyRouter::Install(world);
  engine::GameObject& camera = *world.CreateObject("MainCamera");
  camera.AddComponent<engine::Camera>()->SetBackgroundColor(Theme::kIndigo);

  engine::GameObject& canvas = engine::UiFactory::CreateCanvas(world);
  engine::RectTransform& rootRect = engine::UiFactory::CreateElement(canvas, "Game", {});
  rootRect.Stretch();
  engine::GameObject& root = rootRect.GetGameObject();
  Theme::Background(root);
  // Filled by the three builds below; MainScene receives it complete.
  MainScene::Panels panels;
  panels.pMenu = &MenuLayout::Build(root);
  panels.pPlay = &PlayLayout::Build(root);
  panels.pTut = &TutorialLayout::Build(root);
  SplashLayout::Build(world, root);
  root.AddComponent<MainScene>(panels);
  // The developer console: its cheat button is made at once, hidden until the menu's hold area shows it.
  devconsole::DevConsole::Install(world, nullptr);
}
