/*
 * Keeps scores and achievement progress in an SQLite database through one connection, opened by
 * the constructor and closed by the destructor. The public methods each build a short-lived
 * Statement, bind its parameters in the order of the question marks, and step it: once for a
 * write, until no row is left for a read. Every failure SQLite reports along that path becomes an
 * exception, so a method that returns has done its work. Execute serves the fixed schema script,
 * which takes no parameters.
 */
#include "platform/LeaderboardStore.h"

#include <sqlite3.h>

#include <stdexcept>

namespace platform {

// One prepared statement with its parameters bound in order; finalised when it goes.
class LeaderboardStore::Statement {
 public:
  // When preparing fails the destructor does not run, but SQLite leaves the statement null then,
  // so nothing is leaked.
  Statement(sqlite3* database, const char* sql) : database(database) {
    if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK) Fail();
  }
  ~Statement() { sqlite3_finalize(statement); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // SQLite numbers parameters from 1, hence the increment before use. SQLITE_TRANSIENT makes
  // SQLite copy the text, so the view need only last for this call.
  Statement& Bind(std::string_view text) {
    Check(sqlite3_bind_text(statement, ++bound, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
    return *this;
  }
  Statement& Bind(std::int64_t number) {
    Check(sqlite3_bind_int64(statement, ++bound, number));
    return *this;
  }
  Statement& Bind(double number) {
    Check(sqlite3_bind_double(statement, ++bound, number));
    return *this;
  }

  // Steps once: true while a row is ready.
  bool Step() {
    // SQLITE_DONE is the normal end, for a finished write as well as for a query out of rows.
    // Other results throw, among them a lock that outlasts the busy timeout.
    const int result = sqlite3_step(statement);
    if (result == SQLITE_ROW) return true;
    if (result != SQLITE_DONE) Fail();
    return false;
  }
  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // SQL NULL gives a null pointer and reads as an empty string. The byte count is asked for
    // after the text, so it measures the UTF-8 form, and it keeps any embedded zero bytes.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
  }
  std::int64_t Integer(int column) const { return sqlite3_column_int64(statement, column); }
  double Real(int column) const { return sqlite3_column_double(statement, column); }

 private:
  void Check(int result) const {
    if (result != SQLITE_OK) Fail();
  }
  // sqlite3_errmsg describes the connection's latest call, so this must run before anything else
  // uses the connection.
  [[noreturn]] void Fail() const { throw std::runtime_error(std::string("leaderboard: ") + sqlite3_errmsg(database)); }

  // Borrowed from the store, which must outlive the statement.
  sqlite3* database;
  sqlite3_stmt* statement = nullptr;
  int bound = 0;
};

LeaderboardStore::LeaderboardStore(const std::filesystem::path& file) {
  const int opened =
      sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (opened != SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails. It holds the message, so the
    // text is copied before the handle is closed; a null handle leaves just the result code to
    // explain.
    const std::string reason = database ? sqlite3_errmsg(database) : sqlite3_errstr(opened);
    sqlite3_close(database);
    database = nullptr;
    throw std::runtime_error("leaderboard: cannot open " + file.string() + ": " + reason);
  }
  // Waits up to 1000 ms for another connection's lock before a call fails as busy.
  sqlite3_busy_timeout(database, 1000);
  // Reopening an existing file changes nothing here. The primary key on (id, player) is what the
  // ON CONFLICT clause in SetProgress relies on; scores have no such key, so repeated posts pile
  // up as rows.
  Execute(
      "CREATE TABLE IF NOT EXISTS score ("
      " board TEXT NOT NULL, player TEXT NOT NULL, score INTEGER NOT NULL, time INTEGER NOT NULL);"
      "CREATE INDEX IF NOT EXISTS score_by_board ON score (board, score DESC);"
      "CREATE TABLE IF NOT EXISTS achievement ("
      " id TEXT NOT NULL, player TEXT NOT NULL, progress REAL NOT NULL, time INTEGER NOT NULL,"
      " PRIMARY KEY (id, player));");
}

LeaderboardStore::~LeaderboardStore() { sqlite3_close(database); }

void LeaderboardStore::Execute(const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(database, sql, nullptr, nullptr, &message) == SQLITE_OK) return;
  // SQLite allocated the message, so it is copied first and then released with sqlite3_free.
  const std::string reason = message ? message : "unknown error";
  sqlite3_free(message);
  throw std::runtime_error("leaderboard: " + reason);
}

void LeaderboardStore::AddScore(const Score& score) {
  // The temporary lives to the end of the whole expression, so the insert has run before the
  // statement is finalised.
  Statement(database, "INSERT INTO score (board, player, score, time) VALUES (?, ?, ?, ?)")
      .Bind(score.board)
      .Bind(score.player)
      .Bind(score.score)
      .Bind(score.time)
      .Step();
}

std::vector<LeaderboardStore::Score> LeaderboardStore::Top(std::string_view board, int limit) const {
  Statement query(database,
                  "SELECT board, player, score, time FROM score WHERE board = ? ORDER BY score DESC, rowid LIMIT ?");
  // The cast picks the integer Bind; a plain int would be ambiguous between the int64 and double
  // overloads.
  query.Bind(board).Bind(static_cast<std::int64_t>(limit));
  std::vector<Score> scores;
  while (query.Step()) scores.push_back({query.Text(0), query.Text(1), query.Integer(2), query.Integer(3)});
  return scores;
}

std::vector<std::string> LeaderboardStore::Boards() const {
  Statement query(database, "SELECT DISTINCT board FROM score ORDER BY board");
  std::vector<std::string> boards;
  while (query.Step()) boards.push_back(query.Text(0));
  return boards;
}

void LeaderboardStore::SetProgress(const Achievement& achievement) {
  // `excluded` is the row the insert tried to add. The newest report wins even when it is lower:
  // 100 followed by 40 leaves 40.
  Statement(database,
            "INSERT INTO achievement (id, player, progress, time) VALUES (?, ?, ?, ?)"
            " ON CONFLICT (id, player) DO UPDATE SET progress = excluded.progress, time = excluded.time")
      .Bind(achievement.id)
      .Bind(achievement.player)
      .Bind(achievement.progress)
      .Bind(achievement.time)
      .Step();
}

std::vector<LeaderboardStore::Achievement> LeaderboardStore::Achievements(std::string_view player) const {
  Statement query(database, "SELECT id, player, progress, time FROM achievement WHERE player = ? ORDER BY id");
  query.Bind(player);
  std::vector<Achievement> achievements;
  while (query.Step()) achievements.push_back({query.Text(0), query.Text(1), query.Real(2), query.Integer(3)});
  return achievements;
}

}  // namespace platform
