#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "questions/Statement.h"

struct sqlite3;

namespace questions {

// An open SQLite database file (RAII: closed when the connection goes). Keeps the
// statements it has prepared, keyed by their SQL text, so a query that runs on every
// question draw is prepared once.
class Connection {
 public:
  // Opens `file` read-write, creating it when absent; raises DatabaseError on failure.
  explicit Connection(const std::filesystem::path& file);
  ~Connection();
  Connection(Connection&& other) noexcept;
  Connection& operator=(Connection&& other) noexcept;
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  const std::filesystem::path& Path() const { return path; }

  // The cached statement for `sql`, prepared on first use. The caller resets it when
  // done (the reference stays valid for the connection's life).
  Statement& Prepared(const std::string& sql);

  // A fresh statement for `sql`, owned by the caller (not cached).
  Statement Prepare(std::string_view sql);

  // Runs a statement that takes no parameters and returns no rows.
  void Execute(std::string_view sql);

  std::int64_t LastInsertRowId() const;

 private:
  void Close();

  std::filesystem::path path;
  sqlite3* database = nullptr;
  std::unordered_map<std::string, std::unique_ptr<Statement>> statements;
};

}  // namespace questions
