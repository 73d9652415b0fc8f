#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}
class BasePanel;

// The root of the game's interface: owns the three full-screen panels (menu, play
// screen, tutorial) and switches between them so that exactly one is active. On
// creation it names its object "MAIN_SCENE", starts the game's bootstrap, initialises the
// panels and shows the menu.
class MainScene : public engine::Component {
 public:
  // The three panel objects, as the scene's setup gives them.
  struct Panels {
    engine::GameObject* pMenu = nullptr;
    engine::GameObject* pPlay = nullptr;
    engine::GameObject* pTut = nullptr;
  };

  // The panels are fixed by the scene's setup; none of them may be none.
  explicit MainScene(Panels panels);

  // Initialises the tutorial, the menu and the play screen (those that carry a panel
  // component), then shows the menu.
  void Init();
  // Hides every panel, then activates `pMenu` / `pPlay` in front of its siblings and
  // shows it with no data (the play screen starts a new game).
  void ShowMenuPanel();
  void ShowPlayPanel();
  // The same with `pTut`, shown through the tutorial's own Show(isPlay): true when it
  // leads into a first game.
  void ShowTutorialPanel(bool isPlay);
  // Deactivates the menu, the play screen and the tutorial, then hides each, in that order.
  void HideAllPanel();

  // The panel objects (none once destroyed).
  engine::GameObject* MenuObject() const { return pMenu.Get(); }
  engine::GameObject* PlayObject() const { return pPlay.Get(); }
  engine::GameObject* TutorialObject() const { return pTut.Get(); }

 protected:
  void OnCreate() override;

 private:
  // Activates `panel` in front of its siblings and returns its panel component (none).
  BasePanel* Bring(engine::GameObject* panel);

  engine::Ref<engine::GameObject> pMenu;
  engine::Ref<engine::GameObject> pPlay;
  engine::Ref<engine::GameObject> pTut;
};
