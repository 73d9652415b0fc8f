/*
 * Checks the local game service: signing in, posting scores and achievement progress, and the
 * screens that list them. A service has to be activated and then authenticated before it accepts a
 * score. The fixture's services share one data folder, so several players appear on the same
 * boards. Tests post results, open a screen, step a frame and read the labels back from the scene
 * by object path.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Keyboard.h"
#include "platform/GameService.h"
#include "platform/LeaderboardStore.h"
#include "PlatformTestSupport.h"

namespace platformtest {
namespace {

using platform::GameService;

constexpr std::string_view kBoard = "trithuc_high_score";
constexpr std::string_view kScreen = "GAME_SERVICE_LEADERBOARD";

class LocalGameService : public ::testing::Test {
 protected:
  // A signed-in service for `player` on the shared data folder.
  std::unique_ptr<GameService> SignedIn(std::string player) {
    // Every service made here uses the same folder and manual clock, which is how two players meet
    // on one board.
    auto service = std::make_unique<GameService>(scene.World(), folder / "data", std::move(player), clock.Function());
    service->Activate();
    service->Authenticate({});
    EXPECT_TRUE(service->IsSignedIn());
    return service;
  }
  // Each row's rank, name and score, and whether it is marked.
  std::vector<std::string> Rows(int section = 0) {
    std::vector<std::string> rows;
    const std::string prefix = "pPanel/pSection" + std::to_string(section) + "/pRow";
    // Rows are numbered from zero without gaps, so the first missing index ends the list.
    for (int i = 0; scene.Object(kScreen, prefix + std::to_string(i)); ++i) {
      const std::string row = prefix + std::to_string(i);
      rows.push_back(scene.Text(kScreen, row + "/lblRank") + " " + scene.Text(kScreen, row + "/lblName") + " " +
                     scene.Text(kScreen, row + "/lblValue") + (scene.Object(kScreen, row + "/imgMark") ? " *" : ""));
    }
    return rows;
  }

  // Declared first and therefore destroyed last, after the scene.
  TempDir folder;
  ManualClock clock;
  UiWorld scene;
};

TEST_F(LocalGameService, SigningInNeedsAWritableDataFolderAndAnActiveService) {
  GameService inactive(scene.World(), folder / "data", "An");
  // Calling this before Activate() is a programming error and throws, while an unusable folder is
  // reported through the callback.
  EXPECT_THROW(inactive.Authenticate({}), std::logic_error);

  WriteFile(folder / "blocked", "a file where the data folder should be");
  LogCapture log;
  GameService blocked(scene.World(), folder / "blocked", "An");
  blocked.Activate();
  // Starts as the opposite of the expected result, so the check also proves that the callback ran,
  // and before Authenticate() returned.
  bool outcome = true;
  blocked.Authenticate([&](bool success) { outcome = success; });
  EXPECT_FALSE(outcome);
  EXPECT_FALSE(blocked.IsSignedIn());
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "could not sign in"), 1);
  bool posted = true;
  blocked.ReportScore(kBoard, 100, [&](bool success) { posted = success; });
  EXPECT_FALSE(posted) << "nobody signed in: the score is dropped";

  auto service = SignedIn("An");
  EXPECT_TRUE(std::filesystem::exists(folder / "data/leaderboard.sqlite"));
  EXPECT_FALSE(GameService::AccountName().empty());
}

TEST_F(LocalGameService, TheLeaderboardListsTheTopTenOfEachBoardWithThePlayersOwnBestMarked) {
  auto an = SignedIn("An");
  auto binh = SignedIn("Bình");
  // Twelve scores from one player and two from the other make fourteen on this board, so the 30,
  // 20, 10 and 5 fall off the top ten.
  for (int score : {300, 1200, 50, 900, 700, 80, 60, 40, 30, 20, 10, 5}) {
    an->ReportScore(kBoard, score, {});
    // Gives each score its own time, which puts An's 1200 well before the equal one that Bình
    // posts later.
    clock.Advance(std::chrono::seconds(60));
  }
  binh->ReportScore(kBoard, 5000, {});
  binh->ReportScore(kBoard, 1200, {});
  binh->ReportScore("a_second_board", 7, {});

  // An is the viewer, so the mark goes to An's best score only: neither An's other rows nor Bình's
  // higher 5000 get one.
  an->ShowLeaderboard();
  scene.Step();

  EXPECT_EQ(scene.Text(kScreen, "pPanel/lblTitle"), "Bảng xếp hạng");
  EXPECT_EQ(scene.Text(kScreen, "pPanel/pSection0/lblHeading"), "a_second_board") << "boards by name";
  EXPECT_EQ(Rows(0), std::vector<std::string>{"1. Bình 7"});
  EXPECT_EQ(scene.Text(kScreen, "pPanel/pSection1/lblHeading"), std::string(kBoard));
  EXPECT_EQ(Rows(1), (std::vector<std::string>{"1. Bình 5000", "2. An 1200 *", "3. Bình 1200", "4. An 900",
                                               "5. An 700", "6. An 300", "7. An 80", "8. An 60", "9. An 50",
                                               "10. An 40"}))
      << "equal scores in the order posted";
}

TEST_F(LocalGameService, TheScreenClosesWithItsButtonAndWithEscape) {
  auto an = SignedIn("An");
  for (int score : {300, 1200}) an->ReportScore(kBoard, score, {});

  an->ShowLeaderboard();
  scene.Step();
  // Only one board has scores, so it is section 0, the default of Rows().
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1. An 1200 *", "2. An 300"}));
  scene.Click(kScreen, "pPanel/btnClose");
  scene.Step();
  EXPECT_FALSE(scene.HasRoot(kScreen));

  // Opening it again shows that closing with the button leaves the service able to build a new
  // screen.
  an->ShowLeaderboard();
  scene.Step();
  ASSERT_TRUE(scene.HasRoot(kScreen));
  scene.World().GetKeyboard().QueueKeyDown("escape");
  scene.Step(2);
  EXPECT_FALSE(scene.HasRoot(kScreen));
}

TEST_F(LocalGameService, AnEmptyLeaderboardSaysSo) {
  auto an = SignedIn("An");
  an->ShowLeaderboard();
  scene.Step();
  // With no scores there is still a section 0, which holds this label in place of rows.
  EXPECT_EQ(scene.Text(kScreen, "pPanel/pSection0/lblEmpty"), "Chưa có điểm nào");
}

TEST_F(LocalGameService, AchievementsKeepTheirLatestProgressAndFinishedOnesAreMarked) {
  auto an = SignedIn("An");
  an->ReportProgress("first_win", 20.0, {});
  // The second report replaces the first: the achievement keeps a single row, now at 100%, and
  // ten_games follows in row 1.
  an->ReportProgress("first_win", 100.0, {});
  an->ReportProgress("ten_games", 45.0, {});

  an->ShowAchievements();
  scene.Step();

  constexpr std::string_view screen = "GAME_SERVICE_ACHIEVEMENTS";
  EXPECT_EQ(scene.Text(screen, "pPanel/pSection0/pRow0/lblName"), "first_win");
  EXPECT_EQ(scene.Text(screen, "pPanel/pSection0/pRow0/lblValue"), "100%");
  EXPECT_NE(scene.Object(screen, "pPanel/pSection0/pRow0/imgMark"), nullptr);
  EXPECT_EQ(scene.Text(screen, "pPanel/pSection0/pRow1/lblValue"), "45%");
  // At 45% the achievement is unfinished, so the mark object is not created at all.
  EXPECT_EQ(scene.Object(screen, "pPanel/pSection0/pRow1/imgMark"), nullptr);
}

}  // namespace
}  // namespace platformtest
