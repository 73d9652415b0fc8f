#pragma once

#include <cstdint>
#include <string>

#include "questions/TableMapping.h"

namespace questions {

// A question of the older table "orvosql": the columns of "question" with an extra
// Level before q. Only the builder's reading side uses it.
struct orvosql {
  std::int32_t id = 0;
  std::string Question;
  std::string CaseA;
  std::string CaseB;
  std::string CaseC;
  std::string CaseD;
  std::int32_t TrueCase = 0;
  std::int32_t Level = 0;
  std::int32_t q = 0;

  static const TableMapping<orvosql>& Table();

  // For logs, in the same form as question::ToString.
  std::string ToString() const;

  bool operator==(const orvosql&) const = default;
};

}  // namespace questions
