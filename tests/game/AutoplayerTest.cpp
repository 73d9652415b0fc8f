// The autoplayer: whole games through the pointer input, in the test's own process
// (what games leave behind, a stuck screen) and as `trithuc --autoplay` (its lines, a
// seed that repeats a run, its options).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/PointerInput.h"
#include "game/Autoplayer.h"
#include "game/GameTestSupport.h"
#include "game/LiveCounts.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using gametest::GameRun;

// The shipped settings with the connectivity probe answered by a local file, so that an
// offline run can watch the revive's video; written into `folder`.
fs::path OfflineProbeSettings(const fs::path& folder) {
  std::ifstream shipped(fs::path(TRITHUC_ASSETS_DIR) / "settings.json");
  nlohmann::json settings = nlohmann::json::parse(shipped);
  settings["services"]["probeUrl"] = "file://" + (fs::path(TRITHUC_ASSETS_DIR) / "settings.json").string();
  const fs::path file = folder / "settings.json";
  std::ofstream(file) << settings.dump();
  return file;
}

// Steps frames until `player` is done, at most `seconds` of game time, then lets the
// menu settle (its toasts and transitions end); false when it is not done.
bool PlayOut(GameRun& game, const Autoplayer& player, double seconds) {
  for (int frame = 0; frame < static_cast<int>(seconds * 60) && !player.IsDone() && !player.Stuck(); ++frame) {
    game.Step();
  }
  EXPECT_FALSE(player.Stuck()) << *player.Stuck();
  game.Wait(5);
  return player.IsDone();
}

// The lines of `output` that report a game or sum the run up.
std::vector<std::string> GameLines(const std::string& output) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("game ") || line.find(" games: ") != std::string::npos) lines.push_back(line);
  }
  return lines;
}

}  // namespace

// After ten games and after thirty more, back on the menu, the game holds the same
// objects, pictures, sequences, routines, requests and bus callbacks.
TEST(Autoplayer, GamesLeaveNothingBehindOnTheMenu) {
  GameRun run;
  run.options.seed = 3;
  run.options.settingsFile = OfflineProbeSettings(run.Folder()).string();
  run.Play([](GameRun& game) {
    std::ostringstream lines;
    const Autoplayer& first = Autoplayer::Attach(game.World(), {.games = 10}, lines);
    ASSERT_TRUE(PlayOut(game, first, 3600));
    const LiveCounts afterTen = LiveCounts::Of(game.World());

    const Autoplayer& second = Autoplayer::Attach(game.World(), {.games = 30}, lines);
    ASSERT_TRUE(PlayOut(game, second, 3 * 3600));
    EXPECT_EQ(LiveCounts::Of(game.World()).ToString(), afterTen.ToString());

    // The forty games went through the paths whose leftovers would show.
    std::vector<Autoplayer::GameResult> all = first.Results();
    all.insert(all.end(), second.Results().begin(), second.Results().end());
    int revived = 0, won = 0;
    for (const Autoplayer::GameResult& result : all) {
      won += result.reason == "won";
      revived += result.revived;
    }
    EXPECT_EQ(all.size(), 40u);
    EXPECT_GT(won, 0) << lines.str();
    EXPECT_GT(revived, 0) << lines.str();
  });
}

// With the pointer input switched off nothing a press does happens: the player says
// where it stopped instead of waiting for ever.
TEST(Autoplayer, NamesTheScreenWhereNothingMoves) {
  GameRun run;
  run.Play([](GameRun& game) {
    game.PastSplash();
    game.World().FindObjectOfType<engine::PointerInput>(true)->SetEnabled(false);
    std::ostringstream lines;
    const Autoplayer& player = Autoplayer::Attach(game.World(), {.games = 1, .stuckAfter = 20.0}, lines);
    game.Wait(25);
    ASSERT_TRUE(player.Stuck());
    EXPECT_NE(player.Stuck()->find("stuck on the menu after game 0"), std::string::npos) << *player.Stuck();
    EXPECT_FALSE(player.IsDone());
  });
}

class AutoplayProgram : public ::testing::Test {
 protected:
  testing_support::ProgramResult Run(const std::string& options, const std::string& data = "data") {
    return testing_support::RunProgram(std::string(TRITHUC_GAME) + " --data-dir " + (folder / data).string() +
                                       " --cache-dir " + (folder / "cache").string() + " " + options);
  }
  testing_support::TempDir folder;
};

// A seed repeats the run line for line; each game has its line, then the summary.
TEST_F(AutoplayProgram, ASeedRepeatsTheRun) {
  const std::string options = "--autoplay 4 --seed 11 --settings " + OfflineProbeSettings(folder.Path()).string();
  const auto first = Run(options, "first");
  const auto again = Run(options, "again");
  ASSERT_EQ(first.status, 0) << first.output;
  ASSERT_EQ(again.status, 0) << again.output;
  const std::vector<std::string> lines = GameLines(first.output);
  ASSERT_EQ(lines.size(), 5u) << first.output;
  const std::regex game(R"(game [1-4]: level ([1-9]|1[0-5]), score \d+, (won|wrong answer|time out|video not watched)( \(revived\))?)");
  for (std::size_t i = 0; i < 4; ++i) EXPECT_TRUE(std::regex_match(lines[i], game)) << lines[i];
  EXPECT_TRUE(lines[4].starts_with("4 games: ")) << lines[4];
  EXPECT_EQ(GameLines(again.output), lines);

  const auto memory = Run("--autoplay 1 --autoplay-memory", "first");
  ASSERT_EQ(memory.status, 0) << memory.output;
  EXPECT_TRUE(std::regex_search(memory.output, std::regex(R"(game 1: .*, resident \d+ KiB)"))) << memory.output;
}

TEST_F(AutoplayProgram, RefusesValuesThatCannotWork) {
  for (const char* options : {"--autoplay 0", "--autoplay x", "--autoplay", "--autoplay 2 --autoplay-right 1.5",
                              "--autoplay 2 --autoplay-right -0.1"}) {
    const auto run = Run(options);
    EXPECT_EQ(run.status, 2) << options << "\n" << run.output;
    EXPECT_NE(run.output.find("--autoplay"), std::string::npos) << options << "\n" << run.output;
  }
}
