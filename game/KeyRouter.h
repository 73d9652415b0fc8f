#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class World;
}
class KeyBinding;

// The World's service that turns keys into button presses: in the input phase of each
// frame, for every key that went down, it presses the front-most reachable button bound
// to it (see KeyBinding). Main thread only.
class KeyRouter {
 public:
  explicit KeyRouter(engine::World& world) : world(world) {}
  KeyRouter(const KeyRouter&) = delete;
  KeyRouter& operator=(const KeyRouter&) = delete;

  // Makes the router a service of `world` with its input-phase hook, once; returns it.
  static KeyRouter& Install(engine::World& world);

  // Bindings enabled now; they add and remove themselves.
  void Add(KeyBinding& binding);
  void Remove(KeyBinding& binding);

  // Presses the buttons for this frame's keys; the input-phase hook calls it.
  void Route();

 private:
  // Whether `binding`'s button can be pressed now, as the pointer could.
  bool Reachable(const KeyBinding& binding) const;

  engine::World& world;
  std::vector<engine::Ref<KeyBinding>> bindings;
};
