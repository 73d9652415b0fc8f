/*
 * Prepares, binds, steps and reads one SQLite statement, and turns SQLite's error codes into
 * DatabaseError. Bind comes before Step, columns are read while Step returns true, and Reset must
 * come before binding again. The destructor and both moves keep a single owner per handle.
 */
#include "questions/Statement.h"

#include <string>
#include <utility>

#include <sqlite3.h>

#include "questions/DatabaseError.h"

namespace questions {

Statement::Statement(sqlite3* database, std::string_view sql) {
  const int code = sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()), &handle, nullptr);
  if (code != SQLITE_OK) {
    sqlite3_finalize(handle);
    throw DatabaseError("cannot prepare \"" + std::string(sql) + "\": " + sqlite3_errmsg(database), code);
  }
}

Statement::~Statement() { sqlite3_finalize(handle); }

// The source is left null, which sqlite3_finalize accepts as a no-op.
Statement::Statement(Statement&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
  if (this != &other) {
    sqlite3_finalize(handle);
    handle = std::exchange(other.handle, nullptr);
  }
  return *this;
}

void Statement::Bind(int index, std::int64_t value) {
  const int code = sqlite3_bind_int64(handle, index, value);
  if (code != SQLITE_OK) Fail(code);
}

void Statement::Bind(int index, std::string_view value) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so value need not outlive the call.
  const int code =
      sqlite3_bind_text(handle, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
  if (code != SQLITE_OK) Fail(code);
}

bool Statement::Step() {
  const int code = sqlite3_step(handle);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  Fail(code);
}

std::int64_t Statement::ColumnInt(int index) const { return sqlite3_column_int64(handle, index); }

// The view points into SQLite's memory and lasts at most until the next Step, Reset or
// destruction; copy it to keep it.
std::string_view Statement::ColumnText(int index) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle, index));
  if (text == nullptr) return {};
  return {text, static_cast<std::size_t>(sqlite3_column_bytes(handle, index))};
}

void Statement::Reset() {
  sqlite3_reset(handle);
  // sqlite3_reset alone keeps the bound values.
  sqlite3_clear_bindings(handle);
}

void Statement::Fail(int code) const {
  sqlite3* database = sqlite3_db_handle(handle);
  throw DatabaseError(std::string("\"") + sqlite3_sql(handle) + "\" failed: " + sqlite3_errmsg(database), code);
}

}  // namespace questions
