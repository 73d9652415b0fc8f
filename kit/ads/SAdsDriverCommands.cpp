/*
 * Registers a driver command that checks its two arguments and then asks the ads manager to show a
 * rewarded video. The arguments are checked by a separate function, and the manager is looked up
 * when the command runs, not when it is registered, so a manager that is gone only leads to a
 * warning.
 */
#include "kit/ads/SAdsDriverCommands.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/app/ScriptDriver.h"
#include "engine/core/Log.h"
#include "kit/ads/SAdsManager.h"

namespace Pelikit {
namespace {

std::optional<std::string> Check(const std::vector<std::string>& args) {
  if (args.size() == 2 && args[0] == "reward") return std::nullopt;
  return "expected 'kit reward CODE'";
}

}  // namespace

void SAdsDriverCommands::Add(engine::ScriptDriver& driver) {
  driver.AddCommand("kit", {2, 2, Check, [](const engine::ScriptCommand& command) {
                              if (SAdsManager* ads = SAdsManager::Instance()) {
                                ads->ShowRewardVideo(command.args[1]);
                              } else {
                                engine::Log::Warning("kit reward: the ads manager is gone");
                              }
                              return engine::ScriptDriver::Pause{};
                            }});
}

}  // namespace Pelikit
