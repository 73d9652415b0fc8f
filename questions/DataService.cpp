#include "questions/DataService.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "questions/DatabaseError.h"
#include "questions/ObjectMapper.h"
#include "questions/WorkingCopyCheck.h"

namespace questions {
namespace {

// Writes `bytes` to `file` and flushes them to disk; raises DatabaseError.
void WriteDurably(const std::filesystem::path& file, const std::string& bytes) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw DatabaseError("cannot create " + file.string() + ": " + std::strerror(errno));
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const std::string reason = std::strerror(errno);
      ::close(fd);
      throw DatabaseError("cannot write " + file.string() + ": " + reason);
    }
    done += static_cast<std::size_t>(n);
  }
  const bool synced = ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (!synced || !closed) throw DatabaseError("cannot flush " + file.string() + ": " + std::strerror(errno));
}

// The draw's statements, fixed text over the table's own names.
const std::string kLevelIds = R"(SELECT "id" FROM "question" WHERE "q" = ?)";
const std::string kLevelIndex = R"(CREATE INDEX IF NOT EXISTS "question_q" ON "question" ("q"))";

// Resets a cached statement on every way out, so no read stays open on it.
struct ResetOnExit {
  Statement& statement;
  ~ResetOnExit() { statement.Reset(); }
};

[[noreturn]] void FailCopy(const std::string& reason) {
  engine::Log::Error("Database copy failed: " + reason);
  throw DatabaseError("cannot put the question database in place: " + reason);
}

// First start: copies the packaged database to `working`. The bytes go to a temporary
// file that is moved into place only once complete, so a failed copy never leaves a
// damaged working copy that every later start would open.
void CopyFromPackage(std::string_view name, const std::filesystem::path& working,
                     const DataService::Storage& storage) {
  // GAP(engine/io): the bootstrap passes the engine's web request as `readPackage`: a
  // blocking read of a package address (completion waited on, not polled), giving the
  // whole body or an error text. Until engine/io provides it, nothing is wired here.
  if (!storage.readPackage) FailCopy("no package reader is set up");

  const std::string address = "jar:file://" + storage.packagePath.string() + "!/assets/" + std::string(name);
  const PackageFile file = storage.readPackage(address);
  if (!file.error.empty()) FailCopy(address + ": " + file.error);
  if (file.bytes.empty()) FailCopy(address + ": empty file");

  std::error_code ignored;
  std::filesystem::create_directories(working.parent_path(), ignored);
  std::filesystem::path partial = working;
  partial += ".part";
  try {
    WriteDurably(partial, file.bytes);
    std::filesystem::rename(partial, working);
  } catch (const std::exception& error) {
    std::filesystem::remove(partial, ignored);
    FailCopy(error.what());
  }
  engine::Log::Message("Database written");
}

std::filesystem::path PlaceWorkingCopy(std::string_view name, const DataService::Storage& storage) {
  const std::filesystem::path working = storage.privateFolder / name;
  std::error_code error;
  if (!std::filesystem::exists(working, error)) {
    engine::Log::Message("Database not in Persistent path");
    CopyFromPackage(name, working, storage);
  } else if (const std::optional<std::string> problem = WorkingCopyCheck::Problem(working)) {
    const std::optional<std::filesystem::path> aside = WorkingCopyCheck::SetAside(working);
    engine::Log::Warning("the question database " + working.string() + " is damaged (" + *problem + "); " +
                         (aside ? "set aside as " + aside->string() : std::string("it could not be set aside")) +
                         "; copying it again from the package");
    CopyFromPackage(name, working, storage);
  }
  return working;
}

}  // namespace

DataService::DataService(std::string_view DatabaseName, const Storage& storage)
    : _connection(PlaceWorkingCopy(DatabaseName, storage)) {}

DataService::DataService(Connection connection) : _connection(std::move(connection)) {}

DataService DataService::OpenFile(const std::filesystem::path& file) { return DataService(Connection(file)); }

std::vector<question> DataService::GetAllQuestions() { return ObjectMapper::SelectAll<question>(_connection); }

std::vector<question> DataService::GetQuestionByOrder(std::int32_t value) {
  return ObjectMapper::SelectWhere<question>(_connection, &question::q, value);
}

std::vector<std::int32_t> DataService::GetQuestionIdsByOrder(std::int32_t value) {
  Statement& statement = _connection.Prepared(kLevelIds);
  ResetOnExit reset{statement};
  statement.Bind(1, value);
  std::vector<std::int32_t> ids;
  while (statement.Step()) ids.push_back(static_cast<std::int32_t>(statement.ColumnInt(0)));
  return ids;
}

std::optional<question> DataService::GetQuestionById(std::int32_t id) {
  std::vector<question> rows = ObjectMapper::SelectWhere<question>(_connection, &question::id, id);
  if (rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

void DataService::IndexLevels() {
  try {
    _connection.Execute(kLevelIndex);
  } catch (const DatabaseError& error) {
    engine::Log::Warning("the question database " + Path().string() + " has no index on its levels: " + error.what());
  }
}

std::vector<orvosql> DataService::GetAllQuestions_2() { return ObjectMapper::SelectAll<orvosql>(_connection); }

void DataService::CreateDB(std::vector<question>& objects) { ObjectMapper::Rebuild(_connection, objects); }

void DataService::CreateDB_2(std::vector<orvosql>& objects) { ObjectMapper::Rebuild(_connection, objects); }

}  // namespace questions
