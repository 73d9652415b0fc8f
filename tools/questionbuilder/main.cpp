// questionbuilder: builds the question database from the authors' JSON files.
//
//   questionbuilder [--in FILE]... [--out FILE] [--seed N] [--strict]
//                   [--settings FILE] [--check-csv DIR]
//
// Without --in it reads question_category_1.json and question_category_2.json of the
// shipped content folder; without --out it writes questions_new_3.sqlite in the
// persistent data folder. Exit status: 0 built, 1 build failed, 2 bad command line.

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Folders.h"
#include "questions/AES.h"
#include "questions/CipherSettings.h"
#include "tools/questionbuilder/CheckData.h"
#include "tools/questionbuilder/GenerateData.h"

namespace {

// Goes to standard output for --help and to standard error after a bad command line. The defaults
// it states are set in Options and ApplyDefaults, so the three must change together.
constexpr std::string_view usage =
    "usage: questionbuilder [--in FILE]... [--out FILE] [--seed N] [--strict]\n"
    "                       [--settings FILE] [--check-csv DIR]\n"
    "  --in FILE        an input JSON file (repeatable; default: the two shipped content files)\n"
    "  --out FILE       the database to write (default: questions_new_3.sqlite in the data folder)\n"
    "  --seed N         seed of the level draws (default: a fresh one)\n"
    "  --strict         fail, writing nothing, on any fault the warnings name (faulty or\n"
    "                   duplicate records, a level of 1 to 15 left empty, no questions)\n"
    "  --settings FILE  the settings with the cipher keys (default: the shipped settings.json)\n"
    "  --check-csv DIR  also load DIR/Editor/CheckData/CSV/data.csv and report its size\n";

// The optional members tell an option that was not given from one that was, so --seed 0 is a real
// seed and does not ask for a fresh one.
struct Options {
  std::vector<std::filesystem::path> inputs;
  std::optional<std::filesystem::path> output;
  std::optional<std::uint64_t> seed;
  bool strict = false;
  std::filesystem::path settings = std::filesystem::path(TRITHUC_ASSETS_DIR) / "settings.json";
  std::optional<std::filesystem::path> checkCsvFolder;
  bool help = false;
};

// Accepts decimal digits only, and the whole text must be used up: "12x" stops at the x and is
// refused. So are an empty text, a sign as in "-1" or "+5", and a number too large for 64 bits.
std::optional<std::uint64_t> ParseSeed(std::string_view text) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Returns none, after printing why, on a bad command line.
std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    if (option == "--strict") {
      options.strict = true;
      continue;
    }
    if (option == "--help" || option == "-h") {
      options.help = true;
      continue;
    }
    // The options without a value are dealt with above, so from here on a following word is
    // required. This test keeps the read below from going past the last argument.
    if (i + 1 >= argc) {
      std::cerr << "questionbuilder: " << option << (option.starts_with("--") ? " needs a value\n" : ": unknown\n");
      return std::nullopt;
    }
    // Moves past the value, which is taken as it stands even if it begins with "--".
    const std::string_view value = argv[++i];
    if (option == "--in") {
      // Repeated --in options add up in the order given; for the other options the last value
      // wins.
      options.inputs.emplace_back(value);
    } else if (option == "--out") {
      options.output = value;
    } else if (option == "--settings") {
      options.settings = value;
    } else if (option == "--check-csv") {
      options.checkCsvFolder = value;
    } else if (option == "--seed") {
      options.seed = ParseSeed(value);
      if (!options.seed) {
        std::cerr << "questionbuilder: --seed takes a whole number, not \"" << value << "\"\n";
        return std::nullopt;
      }
    } else {
      std::cerr << "questionbuilder: unknown option " << option << '\n';
      return std::nullopt;
    }
  }
  return options;
}

// Fills in what the command line left open. Run dereferences the output without a test, so this
// has to come first.
void ApplyDefaults(Options& options) {
  // The game's own data folder, where the game finds a database it may load.
  const engine::Folders folders = engine::Folders::Defaults("trithuc", TRITHUC_ASSETS_DIR);
  // A single --in replaces both default files; they are not added to it.
  if (options.inputs.empty()) {
    const std::filesystem::path content = std::filesystem::path(TRITHUC_ASSETS_DIR) / "content";
    options.inputs = {content / "question_category_1.json", content / "question_category_2.json"};
  }
  if (!options.output) {
    // The folders are created only when the default output is used. For a path given with --out,
    // BuildData creates the parent folder itself.
    folders.CreateWritableFolders();
    options.output = folders.Data() / "questions_new_3.sqlite";
  }
}

int Run(const Options& options) {
  questions::AES cipher(questions::CipherSettings::LoadFile(options.settings));
  // With the same seed and the same inputs the draws repeat. RandomSeed is called even if a seed
  // was given, because the argument of value_or is evaluated first.
  engine::Random random(options.seed.value_or(engine::Random::RandomSeed()));
  // The lambda refers to `random`, which therefore has to outlive the builder; declared earlier,
  // it is destroyed later.
  questionbuilder::GenerateData builder([&random](int lo, int hiExclusive) { return random.Range(lo, hiExclusive); },
                                        std::move(cipher));
  const auto strictness = options.strict ? questionbuilder::GenerateData::Strictness::Strict
                                         : questionbuilder::GenerateData::Strictness::Lenient;
  // The build's log lines go to standard output, while the summary below goes to standard error,
  // so the two can be redirected separately.
  const auto report = builder.BuildData(options.inputs, *options.output, std::cout, strictness);
  std::cerr << "questionbuilder: wrote " << report.records << " questions to " << options.output->string();
  if (!report.warnings.empty()) std::cerr << " (" << report.warnings.size() << " warnings)";
  std::cerr << '\n';

  // Runs only after a successful build and does not affect the exit status: a file that could not
  // be loaded is reported as 0 bytes.
  if (options.checkCsvFolder) {
    questionbuilder::CheckData check(*options.checkCsvFolder);
    check.LoadCSV();
    std::cerr << "questionbuilder: " << check.Path().string() << ": " << check.file.size() << " bytes\n";
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    std::cerr << usage;
    return 2;
  }
  // Help is answered before ApplyDefaults, so asking for it creates no folders. Parsing goes on
  // after --help, though, so a bad option beside it still ends with status 2.
  if (options->help) {
    std::cout << usage;
    return 0;
  }
  ApplyDefaults(*options);
  try {
    return Run(*options);
  } catch (const std::exception& error) {
    // Errors raised while loading the settings or building end up here and become exit status 1.
    engine::Log::Error(std::string("questionbuilder: ") + error.what());
    return 1;
  }
}
