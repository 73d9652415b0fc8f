#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

// The splash screen: a world object with the title card, seen by the main camera, over
// which nothing of `containerUI` shows until the splash has run.
class SplashLayout {
 public:
  // Builds the splash object (its creation hides `containerUI` and starts the game's
  // bootstrap) and returns it.
  static engine::GameObject& Build(engine::World& world, engine::GameObject& containerUI);
};
