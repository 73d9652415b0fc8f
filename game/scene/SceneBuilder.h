#pragma once

namespace engine {
class World;
}

// The game's one scene: the camera, the canvas with the game's interface (the root that
// becomes "MAIN_SCENE", its background and the three full-screen panels), the splash
// screen over it, and the keyboard's routing to buttons. The splash's creation starts the
// game's bootstrap; the root's MainScene then shows the menu behind the splash.
class SceneBuilder {
 public:
  // Builds the scene into `world`, which has its UI system.
  static void Build(engine::World& world);
};
