/*
 * Turns argv into an AppOptions value or a one-line error message, and supplies the matching help
 * text. Parse walks the arguments once, left to right, and stops at the first problem, so a caller
 * gets either a complete set of options or a message, not a half-filled set. The program's own
 * switches and options land in `switches` and `values`, which Has and Value search by their full
 * "--name".
 */
#include "engine/app/AppOptions.h"

#include <charconv>
#include <cmath>
#include <algorithm>
#include <string_view>

namespace engine {
namespace {

// Accepts the text only when from_chars consumes all of it: "12" passes, while "12x", " 12", an
// empty text and a number too large for the type are refused. For an unsigned type "-1" is refused
// as well, not wrapped round.
template <class Number>
bool ParseNumber(std::string_view text, Number& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, out);
  return error == std::errc() && ptr == end;
}

}  // namespace

std::variant<AppOptions, std::string> AppOptions::Parse(int argc, const char* const* argv,
                                                      const std::vector<std::string>& programSwitches,
                                                      const std::vector<ProgramOption>& programOptions) {
  AppOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Advances `i`, so the loop does not see the value as an option. The next argument is taken
    // whatever it looks like: in "--script --mute" the script is "--mute" and sound stays on.
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string(argv[++i]);
    };
    auto text = [&](std::optional<std::string>& field) -> std::optional<std::string> {
      field = value();
      if (!field) return std::string(arg) + " needs a value";
      return std::nullopt;
    };
    std::optional<std::string> problem;
    // The program's options are looked up before the shell's, so one that shares a shell option's
    // name takes its place.
    const auto own = std::find_if(programOptions.begin(), programOptions.end(),
                                  [arg](const ProgramOption& option) { return option.name == arg; });
    if (own != programOptions.end()) {
      const std::optional<std::string> given = value();
      if (!given) return std::string(arg) + " needs a value";
      if (own->check) {
        if (const std::optional<std::string> wrong = own->check(*given)) return std::string(arg) + " needs " + *wrong;
      }
      options.values[own->name] = *given;
      // Only ever raises the flag: an option without `headless` does not undo an earlier
      // --headless.
      options.headless = options.headless || own->headless;
    } else if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--mute") {
      options.mute = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (std::find(programSwitches.begin(), programSwitches.end(), arg) != programSwitches.end()) {
      // A repeated switch is stored once.
      if (!options.Has(arg)) options.switches.emplace_back(arg);
    } else if (arg == "--data-dir") {
      problem = text(options.dataDir);
    } else if (arg == "--cache-dir") {
      problem = text(options.cacheDir);
    } else if (arg == "--package-dir") {
      problem = text(options.packageDir);
    } else if (arg == "--settings") {
      problem = text(options.settingsFile);
    } else if (arg == "--script") {
      problem = text(options.script);
    } else if (arg == "--trace") {
      problem = text(options.trace);
    } else if (arg == "--seed") {
      std::uint64_t seed = 0;
      const auto given = value();
      if (!given || !ParseNumber(*given, seed)) return "--seed needs a whole number";
      options.seed = seed;
    } else if (arg == "--seconds") {
      double seconds = 0;
      const auto given = value();
      // from_chars also reads "inf" and "nan" as numbers, hence the isfinite test; zero is
      // allowed.
      if (!given || !ParseNumber(*given, seconds) || !std::isfinite(seconds) || seconds < 0)
        return "--seconds needs a number of seconds";
      options.seconds = seconds;
    } else {
      return "unknown option " + std::string(arg) + " (see --help)";
    }
    // Only the branches that go through `text` set this; the others return their message directly.
    if (problem) return *problem;
  }
  return options;
}

// Written by hand, apart from Parse: an option added to one has to be added to the other. Each
// line ends in a line break, and AppInfo::Named puts the text last in its usage.
std::string AppOptions::OptionsHelp(std::string_view folderName) {
  const std::string folder(folderName);
  return "  --headless          run without a window or sound device, in fixed steps of 1/60 s\n"
         "  --data-dir DIR      persistent data folder (default: $XDG_DATA_HOME/" + folder + ")\n"
         "  --cache-dir DIR     temporary cache folder (default: $XDG_CACHE_HOME/" + folder + ")\n"
         "  --package-dir DIR   the installed package folder (default: the program's own)\n"
         "  --settings FILE     deployment settings (default: the program's settings.json)\n"
         "  --seed N            seed of the engine's random source (default: a random seed)\n"
         "  --script FILE|-     run driver commands from FILE or standard input\n"
         "  --trace FILE|-      write the JSON-lines trace to FILE or standard output\n"
         "  --seconds S         headless: quit after S seconds of game time\n"
         "  --mute              no sound output\n"
         "  --help              show this text\n"
         "  --version           show the version\n";
}

bool AppOptions::Has(std::string_view name) const {
  return std::find(switches.begin(), switches.end(), name) != switches.end();
}

std::optional<std::string> AppOptions::Value(std::string_view name) const {
  // The map's std::less<> lets a string_view be looked up without building a std::string.
  const auto found = values.find(name);
  if (found == values.end()) return std::nullopt;
  return found->second;
}

}  // namespace engine
