/*
 * Maps question records to their table through one shared mapping built on first use, and formats
 * them for logs.
 */
#include "questions/question.h"

#include <string>

namespace questions {

// WorkingCopyCheck compares these names, types and positions with the database file, so changing
// them makes existing files fail it. The insert skips id, leaving seven placeholders.
const TableMapping<question>& question::Table() {
  static const TableMapping<question> table("question", {
      {"id", "integer primary key autoincrement not null", &question::id, true},
      {"Question", "varchar", &question::Question},
      {"CaseA", "varchar", &question::CaseA},
      {"CaseB", "varchar", &question::CaseB},
      {"CaseC", "varchar", &question::CaseC},
      {"CaseD", "varchar", &question::CaseD},
      {"TrueCase", "integer", &question::TrueCase},
      {"q", "integer", &question::q},
  });
  return table;
}

std::string question::ToString() const {
  // The doubled blanks before CaseA and q belong to the log form.
  return "[question: Id=" + std::to_string(id) + ", Question=" + Question + ",  CaseA=" + CaseA +
         ",  q=" + std::to_string(q) + "]";
}

}  // namespace questions
