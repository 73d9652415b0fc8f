#pragma once

namespace engine {
class ScriptDriver;
}

namespace Pelikit {

// The driver's commands for the kit's device services, doing what the game's buttons and
// panels will call:
//   leaderboard post N   the leaderboard component's ReportScore(N)
//   leaderboard show     its ShowLeaderboardUI()
//   share url|content|screenshot   the native services' ShareWithUrl / ShareWithContent /
//                                  ShareWithScreenshot
// A command whose service the kit manager did not attach logs a warning and does nothing.
class SServicesDriverCommands {
 public:
  // Registers the commands.
  static void Add(engine::ScriptDriver& driver);
};

}  // namespace Pelikit
