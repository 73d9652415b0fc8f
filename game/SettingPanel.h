#pragma once

#include <any>

#include "engine/core/Ref.h"
#include "game/BasePanel.h"

class ToggleSound;

// The play screen's pause panel: continue, restart from question 1, quit to the menu, and
// the sound and music switches. It closes itself (Hide deactivates its object). Its
// handlers do not cut the sounds that play.
class SettingPanel : public BasePanel {
 public:
  // The two switches (set up with the scene).
  engine::Ref<ToggleSound> tgSound;
  engine::Ref<ToggleSound> tgMusic;

  // Sets both switches from the sound's state, music first.
  void Show(const std::any& data) override;
  // Deactivates the panel's own object.
  void Hide() override;

  // Closes the panel; the play screen is in front again.
  void OnContinueButton();
  // A new game from question 1 with score 0.
  void OnResetButton();
  // Back to the menu.
  void OnQuitButton();
  // Turn the sound / the music switch over, and show it.
  void OnSoundButton();
  void OnMusicButton();
};
