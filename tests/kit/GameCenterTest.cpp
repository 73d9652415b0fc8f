/*
 * Starts the kit from a small JSON configuration, drives its leaderboard object and checks the
 * effects from outside: scores in the scene's SQLite file, bus events in the trace, the service's
 * screen and lines in the engine log. Between them the tests set IsOn 1, where start-up signs in,
 * against IsOn 2, where it does not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "kit/services/SGameCenter.h"
#include "platform/LeaderboardStore.h"
#include "ServicesTestSupport.h"

namespace kittest {
namespace {

using Pelikit::SGameCenter;

std::string Config(int isOn, std::string_view board = "trithuc_high_score") {
  return nlohmann::json{{"GameCenter", {{"IsOn", isOn}, {"LeaderboardID", board}}}}.dump();
}

// The scores kept in the local game service's database, as "board:score".
std::vector<std::string> Kept(const ServicesScene& scene) {
  const std::filesystem::path file = scene.Folder() / "data/leaderboard.sqlite";
  // A missing file counts as no scores, so a test in which nothing was posted needs no store.
  if (!std::filesystem::exists(file)) return {};
  platform::LeaderboardStore store(file);
  std::vector<std::string> kept;
  for (const std::string& board : store.Boards()) {
    for (const auto& score : store.Top(board, 100)) kept.push_back(board + ":" + std::to_string(score.score));
  }
  return kept;
}

TEST(KitLeaderboard, SwitchedOnItSignsInAtStartUpAndPostsToTheTrimmedBoard) {
  ServicesScene scene(Config(1, "  trithuc_high_score \t"));
  SGameCenter& center = *scene.Kit().Center();
  EXPECT_TRUE(center.IsInitialized());
  EXPECT_EQ(center.Data()->LeaderboardID, "trithuc_high_score");

  center.ReportScore(1200);

  EXPECT_EQ(Kept(scene), std::vector<std::string>{"trithuc_high_score:1200"});
}

TEST(KitLeaderboard, WithIsOnTwoNobodySignsInAndAScoreIsNeverPosted) {
  ServicesScene scene(Config(2));
  SGameCenter& center = *scene.Kit().Center();
  EXPECT_FALSE(center.IsInitialized());

  center.ReportScore(1200);
  // Both forms are tried, the one that uses the configured board and the one that names it.
  center.ReportScore("trithuc_high_score", 900);

  EXPECT_EQ(Kept(scene), std::vector<std::string>{});
}

TEST(KitLeaderboard, OpeningItRecordsTheEventEvenWhenTheScreenCannotShow) {
  for (int isOn : {1, 2}) {
    // Made before the scene, so it is already listening while the kit starts; a bus event from
    // start-up would break the comparison with a single expected event.
    TraceCapture trace;
    ServicesScene scene(Config(isOn));
    scene.Kit().Center()->ShowLeaderboardUI();
    scene.Step();

    const std::vector<nlohmann::json> expected = {{{"type", "ANALYTIS_RECORD"}, {"payload", "s_leaderboard"}}};
    EXPECT_EQ(trace.Events("bus"), expected) << "IsOn " << isOn;
    auto* screen = scene.Get<platform::GameService>().Screen();
    EXPECT_EQ(screen != nullptr, isOn == 1) << "the service was never activated with IsOn 2";
  }
}

TEST(KitLeaderboard, AchievementReportsSayInTheEngineLogWhetherTheyWereTaken) {
  struct Case {
    int isOn;
    const char* line;
  };
  for (const Case& c : {Case{1, "Successfully reported achievement first_win"},
                        Case{2, "Failed to report achievement first_win"}}) {
    ServicesScene scene(Config(c.isOn));
    // Usable, but with IsOn 2 nobody has signed in.
    scene.Get<platform::GameService>().Activate();
    // Capturing starts after activation, so the count of 1 concerns the report alone.
    LogCapture log;
    scene.Kit().Center()->ReportAchievement("first_win", 100.0);
    EXPECT_EQ(log.Count(engine::LogLevel::Message, c.line), 1) << "IsOn " << c.isOn;
  }
}

}  // namespace
}  // namespace kittest
