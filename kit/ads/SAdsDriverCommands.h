#pragma once

namespace engine {
class ScriptDriver;
}

namespace Pelikit {

// The driver's `kit` command for advertising:
//   kit reward CODE   the ads manager's ShowRewardVideo(CODE), as the game's features call it
class SAdsDriverCommands {
 public:
  // Registers the command.
  static void Add(engine::ScriptDriver& driver);
};

}  // namespace Pelikit
