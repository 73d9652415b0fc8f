/*
 * Translates the kit's popup sounds into entries of the game's sound catalogue and plays them with
 * the audio manager.
 */
#include "game/KitSoundBridge.h"

#include "game/AudioManager.h"
#include "game/SoundGame.h"

void KitSoundBridge::Play(Pelikit::SKitSound sound) {
  // Checked before Instance is called, so a late popup sound is simply dropped.
  if (!AudioManager::HasInstance()) return;
  AudioManager* audio = AudioManager::Instance();
  switch (sound) {
    case Pelikit::SKitSound::Button: audio->PlaySound(SoundGame::Sound_Button, 0); break;
    case Pelikit::SKitSound::GetReward: audio->PlaySound(SoundGame::Sound_GetReward, 0); break;
    case Pelikit::SKitSound::UnboxReward: audio->PlaySound(SoundGame::Sound_Unbox_Reward, 0); break;
  }
}
