/*
 * Maps orvosql records to their table and formats them for logs, using one shared mapping built on
 * the first call to Table.
 */
#include "questions/orvosql.h"

#include <string>

namespace questions {

// The column order fixes the order in the generated SQL. Only id is marked as row identity, so the
// insert names eight columns with eight placeholders.
const TableMapping<orvosql>& orvosql::Table() {
  static const TableMapping<orvosql> table("orvosql", {
      {"id", "integer primary key autoincrement not null", &orvosql::id, true},
      {"Question", "varchar", &orvosql::Question},
      {"CaseA", "varchar", &orvosql::CaseA},
      {"CaseB", "varchar", &orvosql::CaseB},
      {"CaseC", "varchar", &orvosql::CaseC},
      {"CaseD", "varchar", &orvosql::CaseD},
      {"TrueCase", "integer", &orvosql::TrueCase},
      {"Level", "integer", &orvosql::Level},
      {"q", "integer", &orvosql::q},
  });
  return table;
}

std::string orvosql::ToString() const {
  // The doubled blanks before CaseA and q belong to the log form.
  return "[question: Id=" + std::to_string(id) + ", Question=" + Question + ",  CaseA=" + CaseA +
         ",  q=" + std::to_string(q) + "]";
}

}  // namespace questions
