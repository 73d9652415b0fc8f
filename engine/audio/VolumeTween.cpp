#include "engine/audio/VolumeTween.h"

#include "engine/audio/SoundPlayer.h"

namespace engine {

Tween VolumeTween::Fade(SoundPlayer& player, float to, double duration) {
  // The tween is bound to the player, so the references are never used after it is gone.
  return Tween::Float(
      &player, [&player] { return player.Volume(); }, [&player](float volume) { player.SetVolume(volume); }, to,
      duration);
}

}  // namespace engine
