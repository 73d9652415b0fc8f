/*
 * Forwards each button to the game state, the scene or the sound switches; a manager or scene that
 * is not there is skipped.
 */
#include "game/SettingPanel.h"

#include "engine/core/GameObject.h"
#include "game/AudioManager.h"
#include "game/GameManager.h"
#include "game/MainScene.h"
#include "game/SoundSwitches.h"

namespace {

void Click() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundGame::Sound_Button, 0);
}

}  // namespace

void SettingPanel::Show(const std::any& /*data*/) {
  SoundSwitches::Show(tgSound.Get(), tgMusic.Get());
}

void SettingPanel::Hide() { GetGameObject().SetActive(false); }

void SettingPanel::OnContinueButton() {
  Click();
  Hide();
}

void SettingPanel::OnResetButton() {
  Click();
  if (GameManager* game = GameManager::Instance()) {
    game->CurLevel = 1;
    game->CurScore = 0;
  }
  // The leading :: names the class, because plain MainScene here is a function.
  if (::MainScene* scene = MainScene()) scene->ShowPlayPanel();
}

void SettingPanel::OnQuitButton() {
  Click();
  if (::MainScene* scene = MainScene()) scene->ShowMenuPanel();
}

void SettingPanel::OnSoundButton() {
  // The click comes before the flip, so it is requested under the old sound setting.
  Click();
  SoundSwitches::FlipSound(tgSound.Get());
}

void SettingPanel::OnMusicButton() {
  Click();
  SoundSwitches::FlipMusic(tgMusic.Get());
}
