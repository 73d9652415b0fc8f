#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace questions {

// The start-up check of the question database's working copy. A copy that fails it (cut
// short, overwritten, emptied, rebuilt with another table) would make every question
// draw fail, so the game sets it aside and copies the packaged one again; a copy that
// passes is never replaced.
class WorkingCopyCheck {
 public:
  // Why the database at `file` cannot serve a game, or none when it can: SQLite's quick
  // integrity check must pass, the table "question" must have the record's columns in
  // order with their declared types, and every level 1 to 15 must hold a question.
  static std::optional<std::string> Problem(const std::filesystem::path& file);

  // Renames `file`, with any SQLite journal beside it, to the first free
  // "<file>.damaged-<n>" (the journal keeps its suffix after that name); the new path,
  // or none when it could not be moved.
  static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file);
};

}  // namespace questions
