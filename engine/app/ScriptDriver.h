#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/ScriptCommand.h"
#include "engine/app/ScriptError.h"

namespace engine {

// Reads a driver script and feeds its commands to the frame loop. Commands are
// registered by name with their argument checks, so that later parts of the
// game add their own in the same form. The whole script is checked when it is
// loaded; a bad line ends the run before any frame.
//
// Each frame the loop calls BeforeFrame(), which runs commands until one asks
// for frames (wait, frame, step) or the script ends. A command that throws ends
// the run: a ScriptError as it is, anything else as a failed command (status 1)
// naming its line.
class ScriptDriver {
 public:
  // What a command wants from the frame loop after it ran.
  struct Pause {
    int frames = 0;                    // run this many frames first
    std::optional<double> untilTime;   // or: run frames until game time reaches this
    std::optional<double> stepSeconds; // length of the next frame
  };
  struct Command {
    std::size_t minArgs = 0;
    std::size_t maxArgs = 0;
    // Returns an error text for arguments that can never work.
    std::function<std::optional<std::string>(const std::vector<std::string>&)> check;
    std::function<Pause(const ScriptCommand&)> run;
  };

  void AddCommand(std::string name, Command command);
  bool HasCommand(const std::string& name) const { return commands.contains(name); }

  // Parses and checks every line; throws ScriptError(kBadLine) on the first bad one.
  void Load(std::istream& in);
  // Runs commands while none asks for frames; `now` is the game time.
  // Returns the length to give the next frame when a command asked for one.
  std::optional<double> BeforeFrame(double now);
  // True once the last BeforeFrame found the script run to its end, the frames its last
  // command asked for given: the loop runs no further frame for the script.
  bool Finished() const { return next >= script.size() && !frameAsked; }

  // Helpers for argument checks.
  static std::optional<double> Number(const std::string& text);
  // The start of a message about `command`: "line N: ".
  static std::string Where(const ScriptCommand& command);
  static std::optional<int> WholeNumber(const std::string& text);

 private:
  Pause Run(const ScriptCommand& command);

  std::map<std::string, Command, std::less<>> commands;
  std::vector<ScriptCommand> script;
  std::size_t next = 0;
  int frames = 0;
  std::optional<double> untilTime;
  bool frameAsked = false;  // the last BeforeFrame asked the loop for a frame
};

}  // namespace engine
