/*
 * Registers two script commands and carries them out on the kit's services. Each has a check,
 * which returns nullopt for good arguments or the message saying what was expected, and an action
 * that finds its service again on each run. The actions rely on the checks: they index and
 * dereference arguments without testing them again.
 */
#include "kit/services/SServicesDriverCommands.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/app/ScriptDriver.h"
#include "engine/core/Log.h"
#include "kit/manager/SManager.h"
#include "kit/services/SGameCenter.h"
#include "kit/services/SNativeMobile.h"

namespace Pelikit {
namespace {

// "post 120" passes, while "post", "post x" and "show 1" get the message.
std::optional<std::string> CheckLeaderboard(const std::vector<std::string>& args) {
  if (args.size() == 1 && args[0] == "show") return std::nullopt;
  if (args.size() == 2 && args[0] == "post" && engine::ScriptDriver::WholeNumber(args[1])) return std::nullopt;
  return "expected 'leaderboard post N' or 'leaderboard show'";
}

// Reads args[0] without a size test, so it needs at least one argument.
std::optional<std::string> CheckShare(const std::vector<std::string>& args) {
  if (args[0] == "url" || args[0] == "content" || args[0] == "screenshot") return std::nullopt;
  return "expected 'share url', 'share content' or 'share screenshot'";
}

// Asks HasInstance() first, so that a run without a kit gives null, which the actions handle like
// a missing service.
SManager* Kit() { return SManager::HasInstance() ? SManager::Instance() : nullptr; }

void Leaderboard(const engine::ScriptCommand& command) {
  SManager* kit = Kit();
  SGameCenter* center = kit ? kit->Center() : nullptr;
  if (!center) {
    engine::Log::Warning("leaderboard: the kit attached no leaderboard");
    return;
  }
  if (command.args[0] == "show") {
    center->ShowLeaderboardUI();
  } else {
    // The dereference needs a number here; CheckLeaderboard accepted this argument through the
    // same WholeNumber call.
    center->ReportScore(*engine::ScriptDriver::WholeNumber(command.args[1]));
  }
}

void Share(const engine::ScriptCommand& command) {
  SManager* kit = Kit();
  SNativeMobile* native = kit ? kit->Native() : nullptr;
  if (!native) {
    engine::Log::Warning("share: the kit attached no native services");
    return;
  }
  const std::string& what = command.args[0];
  if (what == "url") native->ShareWithUrl();
  if (what == "content") native->ShareWithContent();
  if (what == "screenshot") native->ShareWithScreenshot();
}

}  // namespace

void SServicesDriverCommands::Add(engine::ScriptDriver& driver) {
  driver.AddCommand("leaderboard", {1, 2, CheckLeaderboard, [](const engine::ScriptCommand& command) {
                                      Leaderboard(command);
                                      return engine::ScriptDriver::Pause{};
                                    }});
  driver.AddCommand("share", {1, 1, CheckShare, [](const engine::ScriptCommand& command) {
                                Share(command);
                                return engine::ScriptDriver::Pause{};
                              }});
}

}  // namespace Pelikit
