#pragma once

#include <cstdint>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace questions {

// One prepared SQLite statement (RAII). Values only ever enter through Bind; the SQL
// text is fixed when the statement is prepared.
class Statement {
 public:
  // Prepares `sql` on `database`; raises DatabaseError when SQLite refuses it.
  Statement(sqlite3* database, std::string_view sql);
  ~Statement();
  Statement(Statement&& other) noexcept;
  Statement& operator=(Statement&& other) noexcept;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Parameters count from 1, as in SQLite.
  void Bind(int index, std::int64_t value);
  void Bind(int index, std::string_view value);

  // Runs one step: true while a row is ready, false when done. Raises on failure.
  bool Step();

  // Columns count from 0. A NULL reads as 0 or as the empty text.
  std::int64_t ColumnInt(int index) const;
  std::string_view ColumnText(int index) const;

  // Ends the current run and clears the bindings, ready for the next.
  void Reset();

 private:
  [[noreturn]] void Fail(int code) const;

  sqlite3_stmt* handle = nullptr;
};

}  // namespace questions
