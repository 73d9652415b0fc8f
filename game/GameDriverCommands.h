#pragma once

namespace engine {
class App;
}

// The driver commands the game adds to the app shell's own: those of the advertising
// libraries, of the kit's ads manager, of the kit's device services and of its popups.
class GameDriverCommands {
 public:
  // Registers them with `app`'s driver; called before the script is checked.
  static void Add(engine::App& app);
};
