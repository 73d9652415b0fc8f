/*
 * Passes a sound request to the catalogue the world holds, if any.
 */
#include "kit/popups/SKitSounds.h"

#include "engine/core/World.h"

namespace Pelikit {

void SKitSounds::Play(engine::World& world, SKitSound sound) {
  if (SKitSounds* sounds = world.GetService<SKitSounds>()) sounds->Play(sound);
}

}  // namespace Pelikit
