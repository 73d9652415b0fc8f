// The figures of the stats screen from a history of finished games, and the tally the
// play screen keeps of the game in progress.
#include <gtest/gtest.h>

#include <vector>

#include "StatsTestSupport.h"
#include "game/GameStats.h"
#include "game/GameTally.h"

namespace {

using gametest::FortyGames;

TEST(GameStats, FortyGamesGiveTheirCountsAveragesAndTheLastThirtyScores) {
  const GameStats stats = GameStats::From(FortyGames());
  EXPECT_EQ(stats.played, 40);
  EXPECT_EQ(stats.won, 2);
  EXPECT_EQ(stats.bestScore, 99999) << "the best of every game, not only of the chart's";
  EXPECT_DOUBLE_EQ(stats.averageLevel, 295.0 / 40.0);
  // 295 / 40 is 7.375, shown rounded to one decimal and with a decimal comma.
  EXPECT_EQ(GameStats::DecimalText(stats.averageLevel), "7,4");
  EXPECT_EQ(stats.mostUsedHelp, Help::FiftyFifty);

  std::vector<std::int32_t> expected;
  for (int i = 10; i < 40; ++i) expected.push_back(i == 20 ? 3900 : i * 100);
  EXPECT_EQ(stats.recentScores, expected) << "games 10 to 39, oldest first";
  // An index into recentScores, not a game number: game 20 less the ten games left out gives 10.
  // Game 39 also scored 3900, so a tie keeps the earlier game.
  EXPECT_EQ(stats.recentBest, 10u) << "game 20 reached 3900 before game 39 did";
  // Scaled to the charted best of 3900, not to 99999: four steps of 1000 reach 4000.
  EXPECT_EQ(stats.chartTop, 4000);
  EXPECT_EQ(stats.chartStep, 1000);

  // The counts add up to 10 × 3 + 5 × 2 = 30, the same number of games as the chart shows.
  const std::array<std::int32_t, 15> lastLevels{3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 2, 2};
  EXPECT_EQ(stats.lastLevels, lastLevels);
}

TEST(GameStats, NoGamesGiveZeroesAndNoHelp) {
  const GameStats stats = GameStats::From({});
  EXPECT_EQ(stats.played, 0);
  // A plain 0 / 0 would give NaN, which equals nothing, so the empty history needs its own case.
  EXPECT_EQ(stats.averageLevel, 0.0);
  EXPECT_FALSE(stats.mostUsedHelp);
  EXPECT_TRUE(stats.recentScores.empty());
  EXPECT_EQ(stats.chartTop, GameStats::kMinimumTop);
}

TEST(GameStats, TheMostUsedHelpIsTheFirstInButtonOrderAmongEquals) {
  std::vector<GameRecord> games(3);
  games[0].helpsUsed = {false, false, true, true};
  games[1].helpsUsed = {false, false, false, true};
  games[2].helpsUsed = {false, false, true, false};
  // The third and fourth flags are each set in two games; the tie goes to the third, Audience.
  EXPECT_EQ(GameStats::From(games).mostUsedHelp, Help::Audience);
  EXPECT_EQ(GameStats::From(std::vector<GameRecord>(2)).mostUsedHelp, std::nullopt) << "no help in any game";
}

TEST(GameStats, TheScaleIsTheSmallestRoundTopInFiveStepsAtMost) {
  struct Case {
    std::int32_t highest, top, step;
  };
  // The top is a whole number of steps at or above the highest score, and at least 100. For 101,
  // steps of 20 would need six to reach 120, so the step grows to 25 and five of them give 125.
  for (const Case c : {Case{0, 100, 20}, Case{100, 100, 20}, Case{101, 125, 25}, Case{2340, 2500, 500},
                       Case{39150, 40000, 10000}, Case{40500, 50000, 10000}}) {
    SCOPED_TRACE(c.highest);
    std::vector<GameRecord> games(1);
    games[0].score = c.highest;
    const GameStats stats = GameStats::From(games);
    EXPECT_EQ(stats.chartTop, c.top);
    EXPECT_EQ(stats.chartStep, c.step);
    EXPECT_LE(stats.chartTop / stats.chartStep, GameStats::kMaximumSteps);
  }
}

TEST(GameTally, CountsAnsweredQuestionsOnlyAndSumsAQuestionOverItsRevive) {
  GameTally tally;
  tally.Start();
  tally.Answer(4.25);
  tally.NextQuestion();
  tally.UseHelp(Help::Call);
  tally.Answer(10.0);  // wrong, then revived: the question goes on
  tally.Revive();
  tally.Answer(2.5);
  tally.NextQuestion();
  tally.TimeOut(29.0);  // the revive is spent: the game ends unanswered
  const std::optional<GameRecord> record = tally.Finish(GameEnding::TimeOut, 3, 480, 1'700'000'000);
  ASSERT_TRUE(record);
  // The first question took 4.25 s; the second sums 10.0 + 2.5 s across the revive. The 29 s that
  // ran out add no entry.
  EXPECT_EQ(record->answerMilliseconds, (std::vector<std::int32_t>{4250, 12500}));
  EXPECT_TRUE(record->revived);
  EXPECT_TRUE(record->UsedHelp(Help::Call));
  EXPECT_FALSE(record->UsedHelp(Help::FiftyFifty));
  EXPECT_EQ(record->ending, GameEnding::TimeOut);
  EXPECT_EQ(record->level, 3);
  EXPECT_EQ(record->score, 480);
  EXPECT_EQ(record->endTime, 1'700'000'000);
  EXPECT_FALSE(tally.Finish(GameEnding::TimeOut, 3, 480, 0)) << "one record per game";

  tally.Start();
  tally.Answer(7.0);
  // No NextQuestion comes before this, so Finish itself has to record the question still open.
  const std::optional<GameRecord> next = tally.Finish(GameEnding::WrongAnswer, 1, 0, 0);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->answerMilliseconds, std::vector<std::int32_t>{7000}) << "the wrong answer that ends a game counts";
  EXPECT_FALSE(next->revived);
  EXPECT_FALSE(next->UsedHelp(Help::Call)) << "a new game forgets the last one's helps";
}

}  // namespace
