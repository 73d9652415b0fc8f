#pragma once

#include "engine/anim/Tween.h"

namespace engine {

class SoundPlayer;

// Ready-made tweens of a sound player, for sequences (a music fade-out).
class VolumeTween {
 public:
  // The player's volume from its value when the tween begins to `to` over
  // `duration` seconds. Each step goes through SetVolume, so it is clamped and
  // traced; the tween is dropped untouched once the player is destroyed.
  static Tween Fade(SoundPlayer& player, float to, double duration);
};

}  // namespace engine
