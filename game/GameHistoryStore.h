#pragma once

#include <filesystem>
#include <vector>

#include "game/GameRecord.h"
#include "questions/Connection.h"

// The finished games in SQLite, in their own tables of leaderboard.sqlite: one row per
// game in `game_history` (the four helps as four flag columns: the set is fixed, and the
// screen's tally of them is one pass over the rows), and the time of each answered
// question in `game_history_answer` (as many rows as the game had answers). A game is
// written in one transaction, so the file holds the whole of it or none of it. Values
// always travel as bound parameters. Failures raise questions::DatabaseError. Main
// thread only.
class GameHistoryStore {
 public:
  // Whether Records reads the answer times too; the figures of the stats screen need none.
  enum class AnswerTimes { Skip, Load };

  // Opens `file` read-write, creating it and the tables when missing.
  explicit GameHistoryStore(const std::filesystem::path& file);

  // Keeps `record`, whole or not at all.
  void Add(const GameRecord& record);
  // Every game kept, the first one kept first. A row that cannot be a game (an ending
  // this version does not know) is passed over.
  std::vector<GameRecord> Records(AnswerTimes answers = AnswerTimes::Load);

 private:
  void ReadAnswerTimes(std::vector<GameRecord>& records, const std::vector<std::int64_t>& ids);

  questions::Connection connection;
};
