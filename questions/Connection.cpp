/*
 * Opens one SQLite handle, caches statements on it by SQL text and releases both through Close,
 * which also runs after a failed open, on move assignment and in the destructor.
 */
#include "questions/Connection.h"

#include <utility>

#include <sqlite3.h>

#include "questions/DatabaseError.h"

namespace questions {

Connection::Connection(const std::filesystem::path& file) : path(file) {
  const int code = sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code != SQLITE_OK) {
    // SQLite can hand back a handle even when opening fails. Its message is copied before Close
    // frees it, and Close is called here because a throwing constructor gets no destructor call.
    const std::string reason = database != nullptr ? sqlite3_errmsg(database) : sqlite3_errstr(code);
    Close();
    throw DatabaseError("cannot open database " + path.string() + ": " + reason, code);
  }
  sqlite3_extended_result_codes(database, 1);
}

Connection::~Connection() { Close(); }

// The source is left with a null handle, so its destructor closes nothing.
Connection::Connection(Connection&& other) noexcept
    : path(std::move(other.path)),
      database(std::exchange(other.database, nullptr)),
      statements(std::move(other.statements)) {}

Connection& Connection::operator=(Connection&& other) noexcept {
  if (this != &other) {
    Close();
    path = std::move(other.path);
    database = std::exchange(other.database, nullptr);
    statements = std::move(other.statements);
  }
  return *this;
}

void Connection::Close() {
  statements.clear();  // statements go before the database they belong to
  if (database != nullptr) sqlite3_close(database);
  database = nullptr;
}

Statement& Connection::Prepared(const std::string& sql) {
  auto found = statements.find(sql);
  if (found == statements.end()) {
    // The Statement sits on the heap, so its address holds when the map grows or moves.
    found = statements.emplace(sql, std::make_unique<Statement>(database, sql)).first;
  }
  return *found->second;
}

// Close does not clear this one, so the caller must let it go before the connection.
Statement Connection::Prepare(std::string_view sql) { return Statement(database, sql); }

void Connection::Execute(std::string_view sql) {
  Statement statement = Prepare(sql);
  while (statement.Step()) {
  }
}

std::int64_t Connection::LastInsertRowId() const { return sqlite3_last_insert_rowid(database); }

}  // namespace questions
