#pragma once

namespace engine {
class App;
}

// The game under the app shell: our desktop services, the kit popups' sounds from the
// game's catalogue and the advertising libraries the kit's ad networks talk to, then the
// scene, whose splash and root start the game's own bootstrap (the managers in their
// order, then the menu).
class GameStartup {
 public:
  // Installs the desktop services into `app`'s World and builds the game's scene.
  static void Start(engine::App& app);
};
