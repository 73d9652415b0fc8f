/*
 * Registers a command whose Check function turns malformed arguments into a message and whose Run
 * function applies good ones to the World's HouseAds and its stage. Run repeats none of the checks
 * and so depends on Check having accepted the same arguments. The lambda holds the World by
 * reference, and HouseAds is looked up again on each run.
 */
#include "platform/ads/AdsDriverCommands.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/app/ScriptDriver.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "platform/ads/HouseAds.h"

namespace platform {
namespace {

std::optional<std::string> Check(const std::vector<std::string>& args) {
  const std::string& action = args[0];
  if (action == "finish" || action == "close" || action == "fail") {
    if (args.size() == 1) return std::nullopt;
    return "'ad " + action + "' takes no argument";
  }
  if (action == "fill") {
    if (args.size() == 2 && (args[1] == "on" || args[1] == "off")) return std::nullopt;
    return "expected 'ad fill on' or 'ad fill off'";
  }
  return "expected 'ad finish', 'ad close', 'ad fail' or 'ad fill on|off', got 'ad " + action + "'";
}

void Run(engine::World& world, const std::vector<std::string>& args) {
  HouseAds* house = HouseAds::Of(world);
  if (!house) {
    engine::Log::Warning("ad " + args[0] + ": the game has no advertising libraries");
    return;
  }
  const std::string& action = args[0];
  if (action == "fill") {
    // Whatever isn't `on` switches filling off; Check lets only `off` through besides.
    house->SetFill(args[1] == "on");
  } else if (action == "fail") {
    house->FailNextShow();
  } else if (const bool done = action == "finish" ? house->Stage().Finish() : house->Stage().Close(); !done) {
    // Finish and Close both return false when the stage has nothing playing.
    engine::Log::Warning("ad " + action + ": no advert is on the screen");
  }
}

}  // namespace

void AdsDriverCommands::Add(engine::ScriptDriver& driver, engine::World& world) {
  driver.AddCommand("ad", {1, 2, Check, [&world](const engine::ScriptCommand& command) {
                             Run(world, command.args);
                             return engine::ScriptDriver::Pause{};
                           }});
}

}  // namespace platform
