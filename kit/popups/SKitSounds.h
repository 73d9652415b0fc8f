#pragma once

namespace engine {
class World;
}

namespace Pelikit {

// The game's sounds that the kit's popups play.
enum class SKitSound { Button, GetReward, UnboxReward };

// The game's sound catalogue as the kit reaches it: the game installs one in the World
// (the kit knows no game), whose Play goes to its audio manager with the player's sound
// switch. Without one the popups are silent. Main thread only.
class SKitSounds {
 public:
  virtual ~SKitSounds() = default;
  // Plays `sound` once.
  virtual void Play(SKitSound sound) = 0;

  // Plays `sound` through `world`'s catalogue, when it has one.
  static void Play(engine::World& world, SKitSound sound);
};

}  // namespace Pelikit
