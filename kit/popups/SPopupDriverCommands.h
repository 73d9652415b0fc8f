#pragma once

namespace engine {
class ScriptDriver;
}

namespace Pelikit {

// The driver's `popup` command, opening the kit's popups as the game and the developer
// console do:
//   popup rate      the rate prompt (forced, as the console asks)
//   popup info      the info popup
//   popup force     the force-update popup with the configuration's model
//   popup suggest   the suggestion popup with the ready app, if there is one
//   popup daily     the daily reward popup
class SPopupDriverCommands {
 public:
  // Registers the command.
  static void Add(engine::ScriptDriver& driver);
};

}  // namespace Pelikit
