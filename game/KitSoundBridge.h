#pragma once

#include "kit/popups/SKitSounds.h"

// The kit's popup sounds played from the game's catalogue by the audio manager, under
// the player's sound switch.
class KitSoundBridge : public Pelikit::SKitSounds {
 public:
  // Sound_Button, Sound_GetReward or Sound_Unbox_Reward; nothing once the audio manager is gone.
  void Play(Pelikit::SKitSound sound) override;
};
