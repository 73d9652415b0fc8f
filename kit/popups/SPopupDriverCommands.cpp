/*
 * Adds a `popup` command to the script driver: Check vets the name, and Open calls the matching
 * kit manager method.
 */
#include "kit/popups/SPopupDriverCommands.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/app/ScriptDriver.h"
#include "engine/core/Log.h"
#include "kit/manager/SManager.h"

namespace Pelikit {
namespace {

// Returns an error text, or nullopt when the name is known. Reading args[0] relies on the command
// being registered with exactly one argument.
std::optional<std::string> Check(const std::vector<std::string>& args) {
  for (const char* name : {"rate", "info", "force", "suggest", "daily"}) {
    if (args[0] == name) return std::nullopt;
  }
  return "expected 'popup rate|info|force|suggest|daily', got '" + args[0] + "'";
}

void Open(const std::string& name) {
  // HasInstance is asked first, so a missing manager ends in a warning.
  SManager* kit = SManager::HasInstance() ? SManager::Instance() : nullptr;
  if (!kit) {
    engine::Log::Warning("popup: the kit manager is gone");
    return;
  }
  // A name added here must also be added to Check's list, which would otherwise refuse it.
  if (name == "rate") kit->RateUs(true);
  if (name == "info") kit->ShowInfoPopup();
  if (name == "force") kit->ShowForceUpdate();
  if (name == "suggest") kit->ShowSuggestPopup();
  if (name == "daily") kit->ShowDailyReward();
}

}  // namespace

void SPopupDriverCommands::Add(engine::ScriptDriver& driver) {
  driver.AddCommand("popup", {1, 1, Check, [](const engine::ScriptCommand& command) {
                                Open(command.args[0]);
                                return engine::ScriptDriver::Pause{};
                              }});
}

}  // namespace Pelikit
