/*
 * Maps GameRecord to two tables and back. Add inserts the game's row, takes the row id it was
 * given and files the answer times under that id, all inside one Transaction. Records builds the
 * games in id order and, when asked, has ReadAnswerTimes merge the times into them in a second
 * query. Endings are stored as words through one table that serves both directions.
 */
#include "game/GameHistoryStore.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "questions/DatabaseError.h"

namespace {

// The endings as the table spells them, by GameEnding.
constexpr std::array<std::string_view, 4> kEndings{"time_out", "wrong_answer", "video_not_rewarded", "won"};

// The index found is cast straight to the enum, so the words must keep GameEnding's order: "won"
// stands at 3 and gives GameEnding::Won.
std::optional<GameEnding> EndingOf(std::string_view text) {
  const auto found = std::find(kEndings.begin(), kEndings.end(), text);
  if (found == kEndings.end()) return std::nullopt;
  return static_cast<GameEnding>(found - kEndings.begin());
}

// A transaction that rolls back unless committed.
class Transaction {
 public:
  explicit Transaction(questions::Connection& connection) : connection(connection) {
    // IMMEDIATE takes the write lock at once, so a clash with another connection shows here,
    // before a row is written, and not midway.
    connection.Execute("BEGIN IMMEDIATE");
  }
  ~Transaction() {
    if (committed) return;
    try {
      // A destructor that lets an exception out ends the program, hence the catch.
      connection.Execute("ROLLBACK");
    } catch (const questions::DatabaseError&) {
      // SQLite has rolled back on its own after the failure that got us here.
    }
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  void Commit() {
    connection.Execute("COMMIT");
    // Set after COMMIT has succeeded; if that throws, the destructor still rolls back.
    committed = true;
  }

 private:
  questions::Connection& connection;
  bool committed = false;
};

}  // namespace

GameHistoryStore::GameHistoryStore(const std::filesystem::path& file) : connection(file) {
  // The leaderboard's own connection shares the file: wait for it rather than fail.
  connection.Execute("PRAGMA busy_timeout = 1000");
  // SQLite by default leaves foreign keys unenforced until a connection turns them on; the
  // REFERENCES and CASCADE below depend on it.
  connection.Execute("PRAGMA foreign_keys = ON");
  connection.Execute(
      "CREATE TABLE IF NOT EXISTS game_history ("
      " id INTEGER PRIMARY KEY,"
      " end_time INTEGER NOT NULL,"
      " level INTEGER NOT NULL,"
      " score INTEGER NOT NULL,"
      " ending TEXT NOT NULL,"
      " help_fifty_fifty INTEGER NOT NULL,"
      " help_call INTEGER NOT NULL,"
      " help_audience INTEGER NOT NULL,"
      " help_advisory INTEGER NOT NULL,"
      " revived INTEGER NOT NULL)");
  connection.Execute(
      "CREATE TABLE IF NOT EXISTS game_history_answer ("
      " game INTEGER NOT NULL REFERENCES game_history (id) ON DELETE CASCADE,"
      " question INTEGER NOT NULL,"
      " milliseconds INTEGER NOT NULL,"
      " PRIMARY KEY (game, question))");
}

void GameHistoryStore::Add(const GameRecord& record) {
  Transaction transaction(connection);
  questions::Statement& game = connection.Prepared(
      "INSERT INTO game_history (end_time, level, score, ending, help_fifty_fifty, help_call, help_audience,"
      " help_advisory, revived) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
  game.Reset();
  game.Bind(1, record.endTime);
  game.Bind(2, record.level);
  game.Bind(3, record.score);
  game.Bind(4, kEndings[static_cast<std::size_t>(record.ending)]);
  for (std::size_t help = 0; help < kHelpCount; ++help) {
    // Parameters count from 1, and the helps take 5 to 8 in the order of Help: Audience, with
    // value 2, goes to parameter 7, which is help_audience.
    game.Bind(5 + static_cast<int>(help), std::int64_t{record.helpsUsed[help]});
  }
  game.Bind(9, std::int64_t{record.revived});
  game.Step();
  game.Reset();

  // An INTEGER PRIMARY KEY is the row id itself. It is read before the answers go in, because each
  // of their inserts changes the last row id.
  const std::int64_t id = connection.LastInsertRowId();
  questions::Statement& answer =
      connection.Prepared("INSERT INTO game_history_answer (game, question, milliseconds) VALUES (?, ?, ?)");
  for (std::size_t i = 0; i < record.answerMilliseconds.size(); ++i) {
    // SQLite refuses new values on a statement that has been stepped and not reset, so each turn
    // starts with a reset.
    answer.Reset();
    answer.Bind(1, id);
    answer.Bind(2, static_cast<std::int64_t>(i + 1));
    answer.Bind(3, record.answerMilliseconds[i]);
    answer.Step();
  }
  answer.Reset();
  transaction.Commit();
}

std::vector<GameRecord> GameHistoryStore::Records(AnswerTimes answers) {
  questions::Statement rows = connection.Prepare(
      "SELECT id, end_time, level, score, ending, help_fifty_fifty, help_call, help_audience, help_advisory,"
      " revived FROM game_history ORDER BY id");
  std::vector<GameRecord> records;
  std::vector<std::int64_t> ids;
  while (rows.Step()) {
    const std::optional<GameEnding> ending = EndingOf(rows.ColumnText(4));
    // Skipped before anything is appended, so `records` and `ids` keep matching indexes, which
    // ReadAnswerTimes relies on.
    if (!ending) continue;
    GameRecord& record = records.emplace_back();
    record.endTime = rows.ColumnInt(1);
    record.level = static_cast<std::int32_t>(rows.ColumnInt(2));
    record.score = static_cast<std::int32_t>(rows.ColumnInt(3));
    record.ending = *ending;
    for (std::size_t help = 0; help < kHelpCount; ++help) {
      // Columns count from 0, unlike parameters, but `id` comes first here, so the helps start at
      // 5 again.
      record.helpsUsed[help] = rows.ColumnInt(5 + static_cast<int>(help)) != 0;
    }
    record.revived = rows.ColumnInt(9) != 0;
    ids.push_back(rows.ColumnInt(0));
  }
  if (answers == AnswerTimes::Load) ReadAnswerTimes(records, ids);
  return records;
}

void GameHistoryStore::ReadAnswerTimes(std::vector<GameRecord>& records, const std::vector<std::int64_t>& ids) {
  questions::Statement rows =
      connection.Prepare("SELECT game, milliseconds FROM game_history_answer ORDER BY game, question");
  // Both lists run in id order: one walk pairs them.
  std::size_t at = 0;
  while (rows.Step()) {
    const std::int64_t game = rows.ColumnInt(0);
    while (at < ids.size() && ids[at] < game) ++at;
    if (at == ids.size()) break;
    // With ids 2 and 5 and times for games 2, 3 and 5, the walk moves on to 5 at game 3, finds no
    // match and drops those times. That is what happens to a game whose ending was not recognised.
    if (ids[at] == game) records[at].answerMilliseconds.push_back(static_cast<std::int32_t>(rows.ColumnInt(1)));
  }
}
