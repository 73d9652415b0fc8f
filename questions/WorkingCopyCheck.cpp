/*
 * Opens a database file and returns the first reason it is unusable, checking integrity, then
 * columns, then levels, so the level query runs on a table already known to fit. Renaming a
 * rejected file is a separate call, left to the caller. An empty result means success from the
 * check but failure from the renaming.
 */
#include "questions/WorkingCopyCheck.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string_view>
#include <system_error>

#include "questions/Connection.h"
#include "questions/DatabaseError.h"
#include "questions/question.h"

namespace questions {
namespace {

// The query in LevelProblem spells out the same bounds, so change both together.
constexpr int kFirstLevel = 1;
constexpr int kLastLevel = 15;
constexpr std::string_view kJournals[] = {"-journal", "-wal", "-shm"};

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

// The type part of a column declaration ("integer primary key …" declares "integer").
std::string DeclaredType(std::string_view declaration) { return Lower(declaration.substr(0, declaration.find(' '))); }

std::optional<std::string> IntegrityProblem(Connection& connection) {
  Statement check = connection.Prepare("PRAGMA quick_check");
  if (!check.Step()) return "the integrity check gave no answer";
  // quick_check answers with the single row "ok" or with rows describing what is broken; the first
  // one is enough for the message.
  const std::string_view verdict = check.ColumnText(0);
  if (verdict == "ok") return std::nullopt;
  return "the integrity check fails: " + std::string(verdict);
}

std::optional<std::string> ColumnProblem(Connection& connection) {
  const TableMapping<question>& table = question::Table();
  Statement columns = connection.Prepare("PRAGMA table_info(\"" + std::string(table.Table()) + "\")");
  // Counts the columns that have matched so far. A table shaped like orvosql stops at index 7
  // with: column 8 is "Level", not "q". A missing table yields no rows and leaves 0.
  std::size_t index = 0;
  for (; columns.Step(); ++index) {
    const std::string name(columns.ColumnText(1));
    if (index >= table.Columns().size()) return "the table has an extra column \"" + name + "\"";
    const auto& expected = table.Columns()[index];
    if (name != expected.name) {
      return "column " + std::to_string(index + 1) + " is \"" + name + "\", not \"" + std::string(expected.name) + "\"";
    }
    const std::string type = Lower(columns.ColumnText(2));
    if (type != DeclaredType(expected.declaration)) {
      return "column \"" + name + "\" is declared \"" + type + "\", not \"" + DeclaredType(expected.declaration) + "\"";
    }
  }
  if (index == 0) return std::string("there is no table \"question\"");
  if (index < table.Columns().size()) return "the table lacks column \"" + std::string(table.Columns()[index].name) + "\"";
  return std::nullopt;
}

std::optional<std::string> LevelProblem(Connection& connection) {
  // SQLite lets an integer column hold text, hence the typeof test. With levels 1 to 13 and 15
  // present, the result is "no question of level 14".
  Statement levels = connection.Prepare(
      "SELECT DISTINCT \"q\" FROM \"question\" WHERE typeof(\"q\") = 'integer' AND \"q\" BETWEEN 1 AND 15");
  std::set<std::int64_t> filled;
  while (levels.Step()) filled.insert(levels.ColumnInt(0));
  std::string empty;
  for (int level = kFirstLevel; level <= kLastLevel; ++level) {
    if (!filled.contains(level)) empty += (empty.empty() ? "" : ", ") + std::to_string(level);
  }
  if (empty.empty()) return std::nullopt;
  return "no question of level " + empty;
}

}  // namespace

std::optional<std::string> WorkingCopyCheck::Problem(const std::filesystem::path& file) {
  try {
    Connection connection(file);
    if (std::optional<std::string> problem = IntegrityProblem(connection)) return problem;
    if (std::optional<std::string> problem = ColumnProblem(connection)) return problem;
    return LevelProblem(connection);
  } catch (const DatabaseError& error) {
    // A DatabaseError raised on the way counts as a reason to reject the file, not as a failure of
    // the check.
    return std::string(error.what());
  }
}

std::optional<std::filesystem::path> WorkingCopyCheck::SetAside(const std::filesystem::path& file) {
  for (int n = 1; n < 10000; ++n) {
    std::filesystem::path aside = file;
    aside += ".damaged-" + std::to_string(n);
    std::error_code error;
    // A name that cannot be examined counts as taken, because a rename could replace an existing
    // file.
    if (std::filesystem::exists(aside, error) || error) continue;
    std::filesystem::rename(file, aside, error);
    // Nothing has moved yet, so the journals stay with their database.
    if (error) return std::nullopt;
    // A journal left beside a fresh copy would be played back into it by SQLite.
    for (std::string_view suffix : kJournals) {
      std::filesystem::path journal = file;
      journal += suffix;
      // For example, x.db-wal becomes x.db.damaged-1-wal, the name SQLite looks for beside the
      // renamed database.
      std::filesystem::path journalAside = aside;
      journalAside += suffix;
      if (!std::filesystem::exists(journal, error)) continue;
      std::filesystem::rename(journal, journalAside, error);
      if (error) std::filesystem::remove(journal, error);
    }
    return aside;
  }
  return std::nullopt;
}

}  // namespace questions
