#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// What the command line asks of a run.
struct AppOptions {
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

  // The options, or a message saying what is wrong with the command line.
  // `programSwitches` are the program's own on/off options ("--name"), accepted beside the shell's.
  static std::variant<AppOptions, std::string> Parse(int argc, const char* const* argv,
                                                     const std::vector<std::string>& programSwitches = {});
  // The shell's own options, one line each, for a program's --help text; the XDG
  // defaults name the program's sub-folder `folderName`.
  static std::string OptionsHelp(std::string_view folderName);

  // Whether the program's switch `name` ("--name") was given.
  bool Has(std::string_view name) const;
};

}  // namespace engine
