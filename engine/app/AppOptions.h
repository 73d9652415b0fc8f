#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// What the command line asks of a run.
struct AppOptions {
  // One of the program's own options that takes a value ("--name VALUE").
  struct ProgramOption {
    std::string name;  // "--name"
    // The problem with a given value, said as the end of "--name needs …"; none: accepted.
    std::function<std::optional<std::string>(std::string_view)> check;
    // Giving it implies --headless.
    bool headless = false;
  };


  bool headless = false;
  bool mute = false;
  bool help = false;
  bool version = false;
  std::optional<std::string> dataDir;
  std::optional<std::string> cacheDir;
  std::optional<std::string> packageDir;
  std::optional<std::string> settingsFile;
  std::optional<std::uint64_t> seed;
  std::optional<std::string> script;  // a file, or "-" for standard input
  std::optional<std::string> trace;   // a file, or "-" for standard output
  std::optional<double> seconds;      // headless: quit after this much game time
  std::vector<std::string> switches;  // the program's own switches that were given
  std::map<std::string, std::string, std::less<>> values;  // the program's own options given, by name

  // The options, or a message saying what is wrong with the command line.
  // `programSwitches` are the program's own on/off options ("--name"), and `programOptions`
  // its own options with a value, accepted beside the shell's; a later value wins.
  static std::variant<AppOptions, std::string> Parse(int argc, const char* const* argv,
                                                     const std::vector<std::string>& programSwitches = {},
                                                     const std::vector<ProgramOption>& programOptions = {});
  // The shell's own options, one line each, for a program's --help text; the XDG
  // defaults name the program's sub-folder `folderName`.
  static std::string OptionsHelp(std::string_view folderName);

  // Whether the program's switch `name` ("--name") was given.
  bool Has(std::string_view name) const;
  // The value given to the program's option `name`; none when it was not given.
  std::optional<std::string> Value(std::string_view name) const;
};

}  // namespace engine
