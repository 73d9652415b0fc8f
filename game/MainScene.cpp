/*
 * Switches between the menu, play and tutorial panels. Each switch goes through Bring, which hides
 * all three, then activates the wanted one and moves it to the front; only then does the caller
 * run that panel's Show, so Show works on an active object.
 */
#include "game/MainScene.h"

#include <array>

#include "engine/core/GameObject.h"
#include "game/BasePanel.h"
#include "game/Constant.h"
#include "game/GameManager.h"
#include "game/TutorialPanel.h"

namespace {

BasePanel* PanelOf(engine::GameObject* object) { return object ? object->GetComponent<BasePanel>() : nullptr; }

}  // namespace

MainScene::MainScene(Panels panels) : pMenu(panels.pMenu), pPlay(panels.pPlay), pTut(panels.pTut) {}

void MainScene::OnCreate() {
  GetGameObject().SetName(std::string(Constant::NAME_MAIN_SCENE));
  // The game manager is initialised before the panels, because Init ends by showing the menu.
  if (GameManager* game = GameManager::Instance()) game->Init(false);
  Init();
}

void MainScene::Init() {
  for (engine::GameObject* object : {pTut.Get(), pMenu.Get(), pPlay.Get()}) {
    if (BasePanel* panel = PanelOf(object)) panel->Init();
  }
  ShowMenuPanel();
}

void MainScene::HideAllPanel() {
  const std::array objects{pMenu.Get(), pPlay.Get(), pTut.Get()};
  // Two passes: all three objects are inactive before the first Hide runs, so no Hide finds
  // another panel still active.
  for (engine::GameObject* object : objects) {
    if (object) object->SetActive(false);
  }
  for (engine::GameObject* object : objects) {
    if (BasePanel* panel = PanelOf(object)) panel->Hide();
  }
}

BasePanel* MainScene::Bring(engine::GameObject* panel) {
  HideAllPanel();
  if (!panel) return nullptr;
  panel->SetActive(true);
  panel->SetAsLastSibling();
  return PanelOf(panel);
}

void MainScene::ShowMenuPanel() {
  if (BasePanel* panel = Bring(pMenu.Get())) panel->Show({});
}

void MainScene::ShowPlayPanel() {
  if (BasePanel* panel = Bring(pPlay.Get())) panel->Show({});
}

void MainScene::ShowTutorialPanel(bool isPlay) {
  engine::GameObject* object = pTut.Get();
  Bring(object);
  // Looked up as TutorialPanel, not through Bring's result, because this Show takes the flag
  // directly.
  if (auto* tutorial = object ? object->GetComponent<TutorialPanel>() : nullptr) tutorial->Show(isPlay);
}
