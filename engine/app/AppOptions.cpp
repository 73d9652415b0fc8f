#include "engine/app/AppOptions.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace engine {
namespace {

template <class Number>
bool ParseNumber(std::string_view text, Number& out) {
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, out);
  return error == std::errc() && ptr == end;
}

}  // namespace

std::variant<AppOptions, std::string> AppOptions::Parse(int argc, const char* const* argv) {
  AppOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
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
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--mute") {
      options.mute = true;
    } else if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else if (arg == "--demo") {
      options.demo = true;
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
      if (!given || !ParseNumber(*given, seconds) || !std::isfinite(seconds) || seconds < 0)
        return "--seconds needs a number of seconds";
      options.seconds = seconds;
    } else {
      return "unknown option " + std::string(arg) + " (see --help)";
    }
    if (problem) return *problem;
  }
  return options;
}

std::string AppOptions::Usage() {
  return R"(Usage: trithuc [options]

Đỉnh Tri Thức: the fifteen-question quiz.

Options:
  --headless          run without a window or sound device, in fixed steps of 1/60 s
  --data-dir DIR      persistent data folder (default: $XDG_DATA_HOME/trithuc)
  --cache-dir DIR     temporary cache folder (default: $XDG_CACHE_HOME/trithuc)
  --package-dir DIR   the installed package folder (default: the shipped assets/package)
  --settings FILE     deployment settings (default: the shipped assets/settings.json)
  --seed N            seed of the engine's random source (default: a random seed)
  --script FILE|-     run driver commands from FILE or standard input
  --trace FILE|-      write the JSON-lines trace to FILE or standard output
  --seconds S         headless: quit after S seconds of game time
  --mute              no sound output
  --demo              show the UI layer's demo scene instead of the game
  --help              show this text
  --version           show the version
)";
}

}  // namespace engine
