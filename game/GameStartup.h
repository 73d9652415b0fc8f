#pragma once

namespace engine {
class App;
}

// The game under the app shell: our desktop services, then the scene, whose root starts
// the game's own bootstrap (the managers, then the menu).
class GameStartup {
 public:
  // Installs the desktop services into `app`'s World and builds the game's scene.
  static void Start(engine::App& app);
};
