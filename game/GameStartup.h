#pragma once

namespace engine {
class App;
}

// The game's start-up under the app shell, until the game's own bootstrap takes it over:
// our desktop services, a root canvas for the kit's popup container, the advertising
// libraries the kit's ad networks talk to, the kit first, then the data (first-start
// switches, the question database, and the text cipher with the keys of the settings the
// app loaded, so that --settings holds the keys), then the sound, so that the app plays
// the music rotation, then the analytics. A manager that fails to start is logged and the
// others still start.
class GameStartup {
 public:
  // Starts the managers in `app`'s World, in the order above.
  static void StartManagers(engine::App& app);
};
