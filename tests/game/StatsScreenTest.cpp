// Finished games kept as they end, played headless as a player plays them, and the
// statistics screen opened from the menu over a history.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "PlayTestSupport.h"
#include "StatsTestSupport.h"
#include "engine/ui/RectTransform.h"
#include "game/GameHistory.h"
#include "game/StatsPanel.h"
#include "kit/ads/SAdsManager.h"
#include "kit/core/SListenerManager.h"
#include "support/LogCapture.h"

namespace {

using namespace gametest;
using Clock = std::chrono::system_clock;

// A fixed wall clock, so that a game's end time is known to the second.
const Clock::time_point kNow = Clock::time_point(std::chrono::seconds(1'750'000'000));

// Loads the answer times along with the records, since the tests below check them. A history that
// gives no value counts as an empty list, so a test that expects a game asserts the size before it
// reads kept[0].
std::vector<GameRecord> Kept(GameRun& run) {
  return GameHistory::Of(run.World())->Records(GameHistoryStore::AnswerTimes::Load).value_or(std::vector<GameRecord>{});
}

// Replaces the source of the world's wall clock with the constant kNow. Time added with Advance
// still counts on top of it, which lets a test expect kNow plus 7200 exactly.
void StopClock(GameRun& run) {
  run.World().GetWallClock().SetSource([] { return kNow; });
}

// Loses the game on screen with a wrong answer, then declines the revive.
void LoseAndDecline(GameRun& run) {
  run.Click(WrongButton(run));
  // The revive offer comes some frames after the wrong answer, so its cancel button can be pressed
  // only once it is active.
  FramesUntil(run, [&run] { return run.IsActive("btnCancel"); });
  run.Click("btnCancel");
}

// From the over panel to the menu, then the statistics screen.
void OpenStatsFromOverPanel(GameRun& run) {
  // A first lost game asks for a rating over the over panel.
  if (run.IsActive("btnNo")) run.Click("btnNo");
  // The full path picks the over panel's own button, as the play screen has a btnMenu too.
  run.Click("pOver/imgCard/btnMenu");
  run.Click("btnStats");
}

engine::Vector2 PlacedAt(GameRun& run, std::string_view name) {
  return engine::RectTransform::Require(*run.Find(name)).AnchoredPosition();
}

TEST(GameHistoryOfPlay, AWonGameIsKeptOnceWithItsHelpsAndAnswerTimesAsTheWinPanelOpens) {
  GameRun run;
  run.Play([](GameRun& run) {
    StartFromMenu(run, true);
    StopClock(run);
    // The two hours pass during question 1. They must show in endTime, yet leave the first answer
    // time under 200 ms.
    run.World().GetWallClock().Advance(std::chrono::hours(2));  // as the driver's `clock +7200` does
    // The 50:50 holds the count while it plays out: that time is not the player's.
    run.Click("btnFilter");
    FramesUntil(run, [&run] { return !Play(run).ListHelped().empty(); });
    AnswerRight(run);
    run.Click("btnAsk");
    // The audience panel is closed only when both its button and its percentages are up, so the
    // help has played out and counts as used.
    FramesUntil(run, [&run] { return run.IsActive("btnOke") && run.IsActive("lblPercent"); });
    run.Click("btnOke");
    // Answering with 24 s shown gives a time of about 6 s, hence the bounds of 5000 and 7000
    // below. The next test waits for 23 s and expects about 7 s.
    WaitUntilShown(run, 24);
    AnswerRight(run);
    for (int level = 3; level <= 15; ++level) AnswerRight(run);
    ASSERT_TRUE(run.IsActive("pWin"));

    const std::vector<GameRecord> kept = Kept(run);
    ASSERT_EQ(kept.size(), 1u);
    const GameRecord& game = kept[0];
    EXPECT_EQ(game.ending, GameEnding::Won);
    EXPECT_EQ(game.level, 15);
    EXPECT_EQ(game.score, Game().CurScore);
    EXPECT_GT(game.score, 0);
    EXPECT_EQ(game.endTime, 1'750'000'000 + 7200);
    EXPECT_TRUE(game.UsedHelp(Help::FiftyFifty));
    EXPECT_TRUE(game.UsedHelp(Help::Audience));
    EXPECT_FALSE(game.UsedHelp(Help::Call));
    EXPECT_FALSE(game.UsedHelp(Help::Advisory));
    EXPECT_FALSE(game.revived);
    ASSERT_EQ(game.answerMilliseconds.size(), 15u);
    EXPECT_LT(game.answerMilliseconds[0], 200) << "answered as soon as the 50:50 ended";
    EXPECT_GT(game.answerMilliseconds[1], 5000) << "answered with 24 s shown";
    EXPECT_LT(game.answerMilliseconds[1], 7000);

    // The record was already there when the panel opened; these further frames would reveal a
    // second one written later.
    run.Step(120);
    EXPECT_EQ(Kept(run).size(), 1u) << "nothing more while the panel stays";
  });
}

TEST(GameHistoryOfPlay, ALostGameIsKeptWithItsReviveAndWithoutTheQuestionThatTimedOut) {
  GameRun run;
  run.Play([](GameRun& run) {
    StartFromMenu(run, true);
    StopClock(run);
    WaitUntilShown(run, 23);
    AnswerRight(run);
    run.Click(WrongButton(run));
    FramesUntil(run, [&run] { return run.IsActive("pRevive"); });
    EXPECT_TRUE(Kept(run).empty()) << "the revive offer ends nothing yet";
    // The reward code is set before the broadcast, so that it is in place when the listeners hear
    // of the rewarded video. Together the two lines grant the revive without playing an ad.
    Pelikit::SAdsManager::Instance()->RewardCode = "ADS_CODE_REVIVE";
    Pelikit::SListenerManager::Instance()->Broadcast(Pelikit::SListenType::ADS_VIDEO_REWARDED, true);
    // Answers question 2 again after the revive. Question 3 is then left alone until its time runs
    // out, which gives level 3 and the ending TimeOut.
    AnswerRight(run);
    FramesUntil(run, [&run] { return run.IsActive("pOver"); });  // the time-out, the revive spent

    const std::vector<GameRecord> kept = Kept(run);
    ASSERT_EQ(kept.size(), 1u) << "kept as the over panel opens";
    const GameRecord& game = kept[0];
    EXPECT_EQ(game.ending, GameEnding::TimeOut);
    EXPECT_EQ(game.level, 3);
    EXPECT_EQ(game.score, Game().CurScore);
    EXPECT_EQ(game.endTime, 1'750'000'000);
    EXPECT_TRUE(game.revived);
    EXPECT_EQ(game.helpsUsed, (std::array<bool, kHelpCount>{}));
    // Question 2 was pressed twice, wrong and then right after the revive, but has a single entry.
    ASSERT_EQ(game.answerMilliseconds.size(), 2u) << "questions 1 and 2; question 3 ran out";
    EXPECT_GT(game.answerMilliseconds[0], 6000);
    EXPECT_LT(game.answerMilliseconds[0], 8000);

    OpenStatsFromOverPanel(run);
    EXPECT_EQ(run.Text("lblPlayed"), "1");
    EXPECT_EQ(run.Text("lblWon"), "0");
    EXPECT_EQ(run.Text("lblBest"), std::to_string(game.score));
    // The average is of the levels reached, written with a decimal comma: one game that ended at
    // level 3 gives 3,0.
    EXPECT_EQ(run.Text("lblAverage"), "3,0");
    EXPECT_EQ(run.Text("lblHelp"), "Chưa dùng");
    EXPECT_TRUE(run.IsActive("imgPoints0"));
    EXPECT_FALSE(run.IsActive("imgPoints1"));
    EXPECT_FALSE(run.IsActive("lblEmpty"));
  });
}

TEST(GameHistoryOfPlay, GamesLeftThroughTheSettingsPanelAreNotKept) {
  GameRun run;
  run.Play([](GameRun& run) {
    StartFromMenu(run, true);
    AnswerRight(run);
    run.Click("btnMenu");
    run.Click("btnReset");  // a new game from question 1: the old one is left
    run.Step(30);
    run.Click("btnMenu");
    run.Click("btnQuit");
    ASSERT_TRUE(run.IsActive("pMenu"));
    EXPECT_TRUE(Kept(run).empty());

    run.Click("btnStats");
    EXPECT_EQ(run.Text("lblEmpty"), "Chưa có ván nào. Chơi ngay!");
    EXPECT_FALSE(run.IsActive("pCharts"));
    EXPECT_EQ(run.Text("lblPlayed"), "0");
    // With no games there is nothing to average, so a dash stands in place of a number, while the
    // count of games still reads 0.
    EXPECT_EQ(run.Text("lblAverage"), "–");
  });
}

TEST(StatsScreen, ShowsTheFiguresAndChartsOfFortyGamesAndClosesWithEscapeOrItsButton) {
  GameRun run;
  run.Play([](GameRun& run) {
    run.PastSplash();
    // The games go straight into the history, oldest first, before the screen is opened to read
    // them.
    for (const GameRecord& game : FortyGames()) GameHistory::Of(run.World())->Add(game);
    run.Click("btnStats");
    ASSERT_TRUE(run.IsActive("pStats"));
    EXPECT_EQ(run.Text("lblPlayed"), "40");
    EXPECT_EQ(run.Text("lblWon"), "2");
    EXPECT_EQ(run.Text("lblBest"), "99999");
    // The levels add up to 120 + 120 + 55 = 295; over 40 games that is 7.375, shown as 7,4.
    EXPECT_EQ(run.Text("lblAverage"), "7,4");
    // The 50:50 was used in 20 games, the audience in 14 and the call in 10, so the 50:50 is the
    // favourite.
    EXPECT_EQ(run.Text("lblHelp"), "50:50");
    EXPECT_FALSE(run.IsActive("lblEmpty"));

    // Thirty points across the chart on a scale of 0 to 4000 in steps of 1000.
    const engine::Vector2 plot = engine::RectTransform::Require(*run.Find("pScoreChart")).Size();
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(run.IsActive("imgPoints" + std::to_string(i))) << i;
    // The chart holds the last thirty games, so point 0 is game 10 with 1000 points and point 29
    // is game 39 with 3900.
    EXPECT_FLOAT_EQ(PlacedAt(run, "imgPoints0").x, 0.0f);
    EXPECT_FLOAT_EQ(PlacedAt(run, "imgPoints0").y, plot.y * 1000.0f / 4000.0f);
    EXPECT_FLOAT_EQ(PlacedAt(run, "imgPoints29").x, plot.x);
    EXPECT_FLOAT_EQ(PlacedAt(run, "imgPoints29").y, plot.y * 3900.0f / 4000.0f);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(run.Text("lblGrid" + std::to_string(k)), std::to_string(k * 1000));
    EXPECT_FALSE(run.IsActive("lblGrid5"));
    // The chart's best differs from lblBest: game 5 with 99999 is older than the thirty games
    // drawn.
    EXPECT_EQ(run.Text("lblBestMark"), "3900");
    // Games 20 and 39 both scored 3900. The mark stands at game 20, which is point 20 - 10 = 10.
    EXPECT_EQ(PlacedAt(run, "imgBestMark").x, PlacedAt(run, "imgPoints10").x) << "the first of the two best";
    // The bars: three games ended at each of questions 1 to 10, two at 11 to 15.
    EXPECT_EQ(run.Text("lblBarCounts0"), "3");
    EXPECT_EQ(run.Text("lblBarCounts14"), "2");
    const float tallest = engine::RectTransform::Require(*run.Find("imgBars0")).Size().y;
    // Bar heights are in proportion to their counts: 2 games against the tallest bar's 3.
    EXPECT_FLOAT_EQ(engine::RectTransform::Require(*run.Find("imgBars14")).Size().y, tallest * 2.0f / 3.0f);

    run.Key("escape");
    EXPECT_FALSE(run.IsActive("pStats"));
    EXPECT_TRUE(run.IsActive("btnPlay"));
    run.Click("btnStats");
    run.Click("btnClose");
    EXPECT_FALSE(run.IsActive("pStats"));
  });
}

TEST(StatsScreen, AHistoryThatCannotBeOpenedLeavesTheGameToGoOnAndSaysSo) {
  GameRun run;
  // A directory in the place of the database file makes opening it fail. It has to exist before
  // the game starts to play.
  std::filesystem::create_directories(run.Folder() / "data/leaderboard.sqlite");
  run.Play([](GameRun& run) {
    testing_support::LogCapture log;
    StartFromMenu(run, true);
    LoseAndDecline(run);
    ASSERT_TRUE(run.IsActive("pOver"));
    // Exactly one error by the time the over panel is up: the failure is logged once, and the lost
    // game still ends as usual.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "game history: cannot open"), 1);
    OpenStatsFromOverPanel(run);
    // An unreadable history has its own message, different from the one for a history without
    // games, though the count reads 0 in both cases.
    EXPECT_EQ(run.Text("lblEmpty"), "Không đọc được lịch sử ván chơi.");
    EXPECT_EQ(run.Text("lblPlayed"), "0");
  });
}

}  // namespace
