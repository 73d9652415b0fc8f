#pragma once

namespace engine {
class World;
}

// The game's one scene: the camera, the canvas with the game's interface (the root that
// becomes "MAIN_SCENE", its background and the three full-screen panels), and the
// keyboard's routing to buttons. Making the root's MainScene starts the game.
class SceneBuilder {
 public:
  // Builds the scene into `world`, which has its UI system.
  static void Build(engine::World& world);
};
