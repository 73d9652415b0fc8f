#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace engine {

// What the command line asks of a run.
struct AppOptions {
  bool headless = false;
  bool mute = false;
  bool help = false;
  bool version = false;
  bool demo = false;  // the UI layer's demo scene instead of the game
  std::optional<std::string> dataDir;
  std::optional<std::string> cacheDir;
  std::optional<std::string> packageDir;
  std::optional<std::string> settingsFile;
  std::optional<std::uint64_t> seed;
  std::optional<std::string> script;  // a file, or "-" for standard input
  std::optional<std::string> trace;   // a file, or "-" for standard output
  std::optional<double> seconds;      // headless: quit after this much game time

  // The options, or a message saying what is wrong with the command line.
  static std::variant<AppOptions, std::string> Parse(int argc, const char* const* argv);
  // The --help text.
  static std::string Usage();
};

}  // namespace engine
