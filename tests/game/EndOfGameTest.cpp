// The end of a game, headless: the revive offer with its probe and video, the over panel
// with its texts and the high score, the win panel, and a level the database cannot
// give a question for.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "PlayTestSupport.h"
#include "engine/core/Log.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/WebClient.h"
#include "game/OverType.h"
#include "kit/ServicesTestSupport.h"
#include "platform/LeaderboardStore.h"
#include "platform/ads/HouseAdStage.h"
#include "platform/ads/HouseAds.h"
#include "questions/Connection.h"
#include "questions/Statement.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using namespace gametest;

constexpr const char* kBoard = "trithuc_high_score";

// The toast's text now (trimmed as it shows it); none while it does not show.
std::optional<std::string> Toast(GameRun& run) { return run.Text("SDK_TOAST_MESSAGE/pContainer/lblMess"); }

// The scores posted to the leaderboard so far.
std::vector<std::int64_t> Posted(GameRun& run) {
  std::vector<std::int64_t> scores;
  const fs::path file = run.Folder() / "data/leaderboard.sqlite";
  if (!fs::exists(file)) return scores;
  for (const auto& score : platform::LeaderboardStore(file).Top(kBoard, 100)) scores.push_back(score.score);
  return scores;
}

std::optional<std::int64_t> StoredInt(GameRun& run, std::string_view key) {
  auto* store = run.World().GetService<engine::PreferenceStore>();
  if (!store->HasKey(key)) return std::nullopt;
  return store->GetInt(key, 0);
}

// Loses the game on screen with a wrong answer and runs until the revive panel shows.
void LoseByWrongAnswer(GameRun& run) {
  run.Click(WrongButton(run));
  FramesUntil(run, [&run] { return run.IsActive("pRevive"); });
}

// Declines the revive once its cancel button shows.
void Decline(GameRun& run) {
  FramesUntil(run, [&run] { return run.IsActive("btnCancel"); });
  run.Click("btnCancel");
}

TEST(ReviveOffer, HoldsItsCancelButtonBackForASecondThenDeclinesToTheOverPanel) {
  GameRun run;
  run.Play([](GameRun& run) {
    StartFromMenu(run, true);
    LoseByWrongAnswer(run);
    EXPECT_EQ(run.Text("pRevive/imgCard/lblTitle"), "BẠN ĐÃ TRẢ LỜI SAI");
    EXPECT_TRUE(run.IsActive("btnWatch"));
    EXPECT_EQ(FramesUntil(run, [&run] { return run.IsActive("btnCancel"); }), 60);
    run.Click("btnCancel");
    EXPECT_FALSE(run.IsActive("pRevive"));
    EXPECT_TRUE(run.IsActive("pOver"));
    EXPECT_EQ(run.Text("pOver/imgCard/lblTitle"), "BẠN ĐÃ TRẢ LỜI SAI");
  });
}

TEST(OverPanel, AFirstGameLostAtQuestionOneShowsItAndStoresNothing) {
  GameRun run;
  run.Play([](GameRun& run) {
    StartFromMenu(run, true);
    LoseByWrongAnswer(run);
    Decline(run);
    EXPECT_EQ(run.Text("pOver/imgCard/lblLevel"), "CÂU SỐ: <size='50'>1</size>");
    EXPECT_EQ(run.Text("pOver/imgCard/lblScore"), "ĐIỂM:  <size='50'>0</size>");
    EXPECT_EQ(run.Text("lblHighScore"), "ĐIỂM CAO:<size='60'> 0</size>");
    EXPECT_FALSE(run.IsActive("imgHighlight"));
    EXPECT_EQ(StoredInt(run, "HIGH_SCORE"), std::nullopt);
    EXPECT_TRUE(Posted(run).empty());
    EXPECT_EQ(StoredInt(run, "NUM_PLAY"), 1);
  });
}

// A game of 460 points (question 1 right with 23 s shown) lost on question 2, against a
// stored high score.
struct HighScoreCase {
  const char* name;
  int stored;
  bool beaten;
};

class OverHighScore : public ::testing::TestWithParam<HighScoreCase> {};

TEST_P(OverHighScore, IsStoredAndPostedOnlyWhenBeaten) {
  const HighScoreCase& c = GetParam();
  GameRun run;
  run.Play([&c](GameRun& run) {
    StartFromMenu(run, true);
    DataManager::Instance()->SetHighScore(c.stored);
    WaitUntilShown(run, 23);
    AnswerRight(run);
    ASSERT_EQ(Game().CurScore, 460);
    LoseByWrongAnswer(run);
    Decline(run);
    EXPECT_EQ(run.Text("lblHighScore"), "ĐIỂM CAO:<size='60'> " + std::to_string(c.stored) + "</size>")
        << "the high score as it stood before the game";
    EXPECT_EQ(run.IsActive("imgHighlight"), c.beaten);
    EXPECT_EQ(StoredInt(run, "HIGH_SCORE"), c.beaten ? 460 : c.stored);
    EXPECT_EQ(Posted(run), c.beaten ? std::vector<std::int64_t>{460} : std::vector<std::int64_t>{});
  });
}

INSTANTIATE_TEST_SUITE_P(Scores, OverHighScore,
                         ::testing::Values(HighScoreCase{"Equal", 460, false}, HighScoreCase{"Lower", 459, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OverPanel, RetryStartsAgainAtQuestionOneAndTheReportGoesOncePerOpening) {
  GameRun run;
  // The report button needs a report address; the shipped settings leave it to the deployment.
  std::ifstream in(fs::path(TRITHUC_ASSETS_DIR) / "settings.json");
  nlohmann::json settings = nlohmann::json::parse(in);
  settings["report"]["url"] = "https://forms.example.org/report";
  std::ofstream(run.Folder() / "settings.json") << settings.dump();
  run.options.settingsFile = (run.Folder() / "settings.json").string();
  run.Play([](GameRun& run) {
    StartFromMenu(run, true);
    WaitUntilShown(run, 25);
    AnswerRight(run);
    LoseByWrongAnswer(run);
    Decline(run);
    // A first lost game asks for a rating; the prompt goes first.
    Pelikit::SManager::Instance()->HideAllPopup();
    run.Click("btnReport");
    EXPECT_FALSE(run.IsActive("btnReport"));
    EXPECT_TRUE(run.IsActive("pReport")) << "the report opens over the over panel";
    EXPECT_TRUE(run.IsActive("pOver"));
    run.Click("pReport/imgCard/btnClose");
    run.Click("btnRetry");
    EXPECT_EQ(run.Text("lblLevel"), "CÂU: 1");
    EXPECT_EQ(run.Text("lblScore"), "ĐIỂM: 0");
    EXPECT_FALSE(run.IsActive("pOver"));
  });
}

TEST(ReviveOffer, AfterTheReviveIsSpentTheNextLossGoesStraightToTheOverPanel) {
  GameRun run;
  run.Play([](GameRun& run) {
    StartFromMenu(run, true);
    // A video the ads manager did not start for the revive changes nothing.
    Pelikit::SAdsManager::Instance()->RewardCode = "VIDEO_REWARDED_CODE_DAILY";
    Pelikit::SListenerManager::Instance()->Broadcast(Pelikit::SListenType::ADS_VIDEO_REWARDED, true);
    EXPECT_FALSE(Play(run).IsWatchVideoAds());
    LoseByWrongAnswer(run);
    Pelikit::SAdsManager::Instance()->RewardCode = "ADS_CODE_REVIVE";
    Pelikit::SListenerManager::Instance()->Broadcast(Pelikit::SListenType::ADS_VIDEO_REWARDED, true);
    EXPECT_FALSE(run.IsActive("pRevive"));
    EXPECT_FALSE(Play(run).IsCheck());
    FramesUntil(run, [&run] { return run.IsActive("pOver"); });
    EXPECT_EQ(run.Text("pOver/imgCard/lblTitle"), "ĐÃ HẾT THỜI GIAN") << "the time-out after the revive";
  });
}

// The revive through its watch button, with a loopback connectivity probe and the house
// adverts: no network, a video watched to its end, a video closed early.
class ReviveVideo : public ::testing::Test {
 protected:
  ReviveVideo() {
    std::ifstream in(fs::path(TRITHUC_ASSETS_DIR) / "settings.json");
    nlohmann::json settings = nlohmann::json::parse(in);
    settings["services"]["probeUrl"] = probe.Url();
    std::ofstream(run.Folder() / "settings.json") << settings.dump();
    run.options.settingsFile = (run.Folder() / "settings.json").string();
  }

  // Loses on a time-out and presses the watch button; runs until the probe has answered.
  void Watch(GameRun& game) {
    StartFromMenu(game, true);
    FramesUntil(game, [&game] { return game.IsActive("pRevive"); });
    question = Play(game).CurrentQuestion()->Question;
    game.Click("btnWatch");
  }
  bool VideoOnScreen(GameRun& game) { return platform::HouseAds::Of(game.World())->Stage().IsShowing(); }

  kittest::ProbeServer probe;
  GameRun run;
  std::string question;
};

TEST_F(ReviveVideo, WithoutNetworkItSaysSoAndTheOfferStays) {
  run.Play([this](GameRun& game) {
    game.World().GetService<engine::WebClient>()->SetNetworkReachable(false);
    Watch(game);
    ASSERT_TRUE(StepUntilReal(game, [&game] { return Toast(game).has_value(); }));
    EXPECT_EQ(Toast(game), "Không thể kết nối mạng.");
    EXPECT_TRUE(game.IsActive("pRevive"));
    EXPECT_FALSE(VideoOnScreen(game));
  });
}

TEST_F(ReviveVideo, AVideoWatchedToItsEndResumesTheSameQuestionWithAFullCount) {
  run.Play([this](GameRun& game) {
    Watch(game);
    ASSERT_TRUE(StepUntilReal(game, [this, &game] { return VideoOnScreen(game); }));
    platform::HouseAds::Of(game.World())->Stage().Finish();
    FramesUntil(game, [&game] { return !game.IsActive("pRevive"); });
    game.Step();
    EXPECT_EQ(Toast(game), "Mời bạn tiếp tục trả lời câu hỏi.");
    EXPECT_EQ(game.Text("lblQues"), question);
    EXPECT_GE(game.Find("timer")->GetComponent<Countdown>()->Delta(), 29.9);
    EXPECT_FALSE(Play(game).IsCheck());
    EXPECT_TRUE(Play(game).IsWatchVideoAds());

    FramesUntil(game, [&game] { return game.IsActive("pOver") || game.IsActive("pRevive"); });
    EXPECT_TRUE(game.IsActive("pOver")) << "a second loss in the game offers no revive";
  });
}

TEST_F(ReviveVideo, AVideoClosedEarlyStopsTheGame) {
  run.Play([this](GameRun& game) {
    Watch(game);
    ASSERT_TRUE(StepUntilReal(game, [this, &game] { return VideoOnScreen(game); }));
    platform::HouseAds::Of(game.World())->Stage().Close();
    FramesUntil(game, [&game] { return game.IsActive("pOver"); });
    game.Step();
    EXPECT_EQ(game.Text("pOver/imgCard/lblTitle"), "DỪNG CUỘC CHƠI");
    EXPECT_EQ(Toast(game), "Bạn chưa thể nhận được sự trợ giúp.");
  });
}

TEST_F(ReviveVideo, AProbeAnsweringAfterTheOfferWasDeclinedStartsNothing) {
  run.Play([this](GameRun& game) {
    probe.Hold(true);
    Watch(game);
    ASSERT_TRUE(probe.WaitForRequests(1));
    Decline(game);
    ASSERT_TRUE(game.IsActive("pOver"));
    probe.Hold(false);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (std::chrono::steady_clock::now() < until) {
      game.Step();
      ASSERT_FALSE(VideoOnScreen(game));
    }
    EXPECT_NE(Toast(game), "Không thể kết nối mạng.");
    EXPECT_TRUE(game.IsActive("pOver"));
  });
}

TEST(WinPanel, FifteenRightAnswersWinAndTheScoreBecomesTheHighScore) {
  GameRun run;
  run.Play([](GameRun& run) {
    StartFromMenu(run, true);
    testing_support::TraceCapture trace;
    for (int level = 1; level <= 15; ++level) AnswerRight(run);
    EXPECT_TRUE(run.IsActive("pWin"));
    EXPECT_EQ(Game().CurLevel, 16);
    EXPECT_GT(Game().CurScore, 0);
    EXPECT_EQ(StoredInt(run, "HIGH_SCORE"), Game().CurScore);
    EXPECT_EQ(Posted(run), std::vector<std::int64_t>{Game().CurScore});
    run.Step();
    bool won = false;
    for (const nlohmann::json& event : trace.Events("sound"))
      won = won || event.value("clip", "") == "Audios/sound_win";
    EXPECT_TRUE(won);
    // The win asks for an interstitial, which may take the screen first.
    platform::HouseAds::Of(run.World())->Stage().Close();
    run.Click("btnQuit");
    EXPECT_TRUE(run.IsActive("pMenu"));
  });
}

// A package whose database lacks level 2: its fresh working copy is used as it comes.
TEST(MissingQuestion, ALevelWithoutQuestionsSendsThePlayerBackToTheMenu) {
  GameRun run;
  const fs::path package = run.Folder() / "package";
  fs::create_directories(package / "assets");
  const fs::path reduced = package / "assets/questions_new_1.sqlite";
  fs::copy_file(TRITHUC_SHIPPED_DATABASE, reduced);
  questions::Connection(reduced).Prepared("DELETE FROM question WHERE q = 2").Step();
  run.options.packageDir = package.string();
  run.Play([](GameRun& run) {
    StartFromMenu(run, true);
    testing_support::LogCapture log;
    run.Click(RightButton(run));
    FramesUntil(run, [&run] { return run.IsActive("pMenu"); });
    EXPECT_FALSE(run.IsActive("pPlay"));
    run.Step();
    EXPECT_EQ(Toast(run), "Không tải được câu hỏi.");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no question 2"), 1);
  });
}

}  // namespace
