/*
 * Checks a whole script up front, then hands it out piece by piece between frames. Commands have
 * to be registered before Load, which looks up each name and tests its arguments; BeforeFrame then
 * steps `next` through the stored lines. What a command still wants from the loop is held in
 * `frames` and `untilTime` from one call to the next.
 */
#include "engine/app/ScriptDriver.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/core/Time.h"

namespace engine {

// Registering a name again replaces the earlier command.
void ScriptDriver::AddCommand(std::string name, Command command) { commands[std::move(name)] = std::move(command); }

void ScriptDriver::Load(std::istream& in) {
  std::string text;
  int lineNumber = 0;
  while (std::getline(in, text)) {
    ++lineNumber;
    // A '#' starts a comment anywhere, even inside a word. Blank and comment lines are skipped but
    // still counted, so messages give the line as numbered in the script.
    if (const std::size_t hash = text.find('#'); hash != std::string::npos) text.erase(hash);
    std::istringstream words(text);
    ScriptCommand command{lineNumber, {}, {}};
    if (!(words >> command.name)) continue;
    for (std::string word; words >> word;) command.args.push_back(std::move(word));

    const auto known = commands.find(command.name);
    const std::string where = Where(command);
    if (known == commands.end())
      throw ScriptError(ScriptError::kBadLine, where + "unknown command '" + command.name + "'");
    const Command& spec = known->second;
    if (command.args.size() < spec.minArgs || command.args.size() > spec.maxArgs)
      throw ScriptError(ScriptError::kBadLine, where + "wrong number of arguments for '" + command.name + "'");
    if (spec.check) {
      if (std::optional<std::string> problem = spec.check(command.args))
        throw ScriptError(ScriptError::kBadLine, where + *problem);
    }
    script.push_back(std::move(command));
  }
}

std::optional<double> ScriptDriver::BeforeFrame(double now) {
  frameAsked = true;
  while (true) {
    // A pause of 2 frames is paid here: this call lowers the count to 1 and returns, the next
    // lowers it to 0 and returns, and the one after runs the next command.
    if (frames > 0) {
      --frames;
      return std::nullopt;
    }
    if (untilTime) {
      // The tolerance keeps rounding in the summed frame times from costing one extra frame.
      if (now + kTimeEpsilon < *untilTime) return std::nullopt;
      untilTime.reset();
    }
    if (next >= script.size()) break;
    const ScriptCommand& command = script[next++];
    const Pause pause = Run(command);
    // Returns at once, so `frames` and `untilTime` of the same Pause are ignored.
    if (pause.stepSeconds) return pause.stepSeconds;
    frames = pause.frames;
    if (pause.untilTime) untilTime = pause.untilTime;
  }
  // Reached only with the script at its end and no frames owed, which is what Finished reports.
  frameAsked = false;
  return std::nullopt;
}

ScriptDriver::Pause ScriptDriver::Run(const ScriptCommand& command) {
  try {
    // The lookup needs no test, since Load stored only lines with a known name.
    return commands.find(command.name)->second.run(command);
  } catch (const ScriptError&) {
    throw;
  } catch (const std::exception& error) {
    throw ScriptError(ScriptError::kFailed, Where(command) + command.name + ": " + error.what());
  }
}

std::string ScriptDriver::Where(const ScriptCommand& command) { return "line " + std::to_string(command.line) + ": "; }

std::optional<double> ScriptDriver::Number(const std::string& text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "inf" and "nan" parse as doubles, so they are refused separately.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int> ScriptDriver::WholeNumber(const std::string& text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace engine
