// The finished games kept in leaderboard.sqlite: what a record keeps, beside the
// leaderboard's own tables, a file that cannot serve, and a kill at any moment of the
// write.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "game/GameHistory.h"
#include "game/GameHistoryStore.h"
#include "platform/LeaderboardStore.h"
#include "questions/Connection.h"
#include "questions/Statement.h"
#include "support/ForkedChild.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::LogCapture;
using testing_support::TempDir;

GameRecord Lost() {
  GameRecord game;
  game.endTime = 1'700'000'123;
  game.level = 4;
  game.score = 1230;
  game.ending = GameEnding::WrongAnswer;
  game.helpsUsed = {true, false, true, false};
  game.revived = true;
  game.answerMilliseconds = {4250, 12500, 700, 29000};
  return game;
}

GameRecord Won() {
  GameRecord game;
  game.endTime = 1'700'000'999;
  game.level = 15;
  game.score = 40500;
  game.ending = GameEnding::Won;
  game.helpsUsed = {false, true, false, true};
  game.answerMilliseconds.assign(15, 1000);
  return game;
}

std::int64_t Count(questions::Connection& database, const std::string& sql) {
  questions::Statement query = database.Prepare(sql);
  return query.Step() ? query.ColumnInt(0) : -1;
}

TEST(GameHistoryStore, KeepsEveryFieldOfEachGameInOrderBesideTheLeaderboard) {
  TempDir dir;
  const fs::path file = dir / "leaderboard.sqlite";
  platform::LeaderboardStore leaderboard(file);
  leaderboard.AddScore({"board", "Người chơi", 1230, 1'700'000'000});

  GameRecord timedOut = Lost();
  timedOut.ending = GameEnding::TimeOut;
  timedOut.answerMilliseconds.clear();
  GameRecord notRewarded = Lost();
  notRewarded.ending = GameEnding::VideoNotRewarded;
  {
    GameHistoryStore store(file);
    for (const GameRecord& game : {Lost(), Won(), timedOut, notRewarded}) store.Add(game);
  }
  GameHistoryStore reopened(file);
  EXPECT_EQ(reopened.Records(), (std::vector<GameRecord>{Lost(), Won(), timedOut, notRewarded}));
  const std::vector<GameRecord> summaries = reopened.Records(GameHistoryStore::AnswerTimes::Skip);
  ASSERT_EQ(summaries.size(), 4u);
  EXPECT_TRUE(summaries[0].answerMilliseconds.empty());
  EXPECT_EQ(summaries[1].score, 40500);
  EXPECT_EQ(leaderboard.Top("board", 10).size(), 1u) << "the leaderboard's scores stay";
}

TEST(GameHistoryStore, PassesOverARowWithAnEndingItDoesNotKnow) {
  TempDir dir;
  const fs::path file = dir / "leaderboard.sqlite";
  GameHistoryStore store(file);
  store.Add(Lost());
  questions::Connection(file).Execute("UPDATE game_history SET ending = 'abandoned'");
  store.Add(Won());
  EXPECT_EQ(store.Records(), std::vector<GameRecord>{Won()});
}

TEST(GameHistory, AFileThatCannotBeOpenedIsLoggedOnceAndTheGameGoesOn) {
  TempDir dir;
  fs::create_directories(dir / "leaderboard.sqlite");  // a folder where the file should be
  LogCapture log;
  GameHistory history(dir / "leaderboard.sqlite");
  history.Add(Lost());
  history.Add(Won());
  EXPECT_EQ(history.Records(GameHistoryStore::AnswerTimes::Load), std::nullopt);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "game history"), 1);
}

TEST(GameHistory, AWriteThatFailsHalfWayIsLoggedAndLeavesNothingOfThatGame) {
  TempDir dir;
  const fs::path file = dir / "leaderboard.sqlite";
  GameHistory history(file);
  history.Add(Lost());
  // The answers can no longer be written: the game's own row must go with them.
  questions::Connection other(file);
  other.Execute("DROP TABLE game_history_answer");
  LogCapture log;
  history.Add(Won());
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "could not be kept"), 1);
  EXPECT_EQ(Count(other, "SELECT COUNT(*) FROM game_history"), 1);
  EXPECT_EQ(Count(other, "SELECT level FROM game_history"), Lost().level);
}

// The child keeps games in a loop, each with as many answer rows as its level, and
// reports each kept game over a pipe. The parent reads a few reports, timing them, then
// kills the child a varying fraction of one write later, so that the kills fall at
// different points of the next write. Each time the file passes SQLite's integrity
// check, holds every reported game, and every game has all its answers.
TEST(GameHistoryStore, AKillAtAnyMomentLeavesWholeGamesOnly) {
  TempDir dir;
  const fs::path file = dir / "leaderboard.sqlite";
  GameHistoryStore(file).Add(Won());
  std::int64_t reportedTotal = 1;

  constexpr int kReports = 4;
  for (const double fraction : {0.0, 0.15, 0.35, 0.55, 0.75, 0.95}) {
    SCOPED_TRACE("killed " + std::to_string(fraction) + " of a write after the last report");
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(pipeEnds[0]);
      GameHistoryStore store(file);
      for (std::int32_t game = 0;; ++game) {
        GameRecord record = Lost();
        record.level = game % 15 + 1;
        record.answerMilliseconds.assign(static_cast<std::size_t>(record.level), 500 + game);
        store.Add(record);
        const char kept = 1;
        if (::write(pipeEnds[1], &kept, 1) != 1) ::_exit(3);
      }
    }
    ::close(pipeEnds[1]);
    testing_support::ForkedChild child(pid);
    auto first = std::chrono::steady_clock::now();
    for (int seen = 0; seen < kReports; ++seen) {
      char kept = 0;
      ASSERT_EQ(::read(pipeEnds[0], &kept, 1), 1);
      if (seen == 0) first = std::chrono::steady_clock::now();
    }
    const auto write = (std::chrono::steady_clock::now() - first) / (kReports - 1);
    std::this_thread::sleep_for(std::chrono::duration_cast<std::chrono::nanoseconds>(write * fraction));
    const std::optional<int> status = child.Kill();
    ::close(pipeEnds[0]);
    ASSERT_TRUE(status && WIFSIGNALED(*status));
    reportedTotal += kReports;

    questions::Connection database(file);
    questions::Statement check = database.Prepare("PRAGMA integrity_check");
    ASSERT_TRUE(check.Step());
    EXPECT_EQ(check.ColumnText(0), "ok");
    EXPECT_GE(Count(database, "SELECT COUNT(*) FROM game_history"), reportedTotal);
    EXPECT_EQ(Count(database,
                    "SELECT COUNT(*) FROM game_history AS g WHERE level !="
                    " (SELECT COUNT(*) FROM game_history_answer WHERE game = g.id)"),
              0)
        << "a game without all its answers";
    EXPECT_EQ(Count(database, "SELECT COUNT(*) FROM game_history_answer WHERE game NOT IN (SELECT id FROM game_history)"),
              0)
        << "answers without their game";
    reportedTotal = Count(database, "SELECT COUNT(*) FROM game_history");
  }
}

}  // namespace
