/*
 * Copies the audio manager's mute flags onto the switches, inverted, as a lit switch means the
 * channel is on.
 */
#include "game/SoundSwitches.h"

#include "game/AudioManager.h"
#include "game/ToggleSound.h"

void SoundSwitches::Show(ToggleSound* sound, ToggleSound* music) {
  const AudioManager* audio = AudioManager::Instance();
  // Without an audio manager both switches show off.
  if (music) music->SetHighlight(audio && !audio->IsMusicMuted());
  if (sound) sound->SetHighlight(audio && !audio->IsSoundMuted());
}

void SoundSwitches::FlipSound(ToggleSound* sound) {
  AudioManager* audio = AudioManager::Instance();
  if (!audio) return;
  audio->SwitchSoundState();
  // Read back from the manager rather than toggled here, so the switch cannot drift from the
  // channel.
  if (sound) sound->SetHighlight(!audio->IsSoundMuted());
}

void SoundSwitches::FlipMusic(ToggleSound* music) {
  AudioManager* audio = AudioManager::Instance();
  if (!audio) return;
  audio->SwitchMusicState();
  if (music) music->SetHighlight(!audio->IsMusicMuted());
}
