#pragma once

#include <cstdint>
#include <string>

#include "questions/TableMapping.h"

namespace questions {

// One quiz question, and the description of the table "question" (columns in this
// order). In the database CaseA holds the Base64 text of AES::encrypt; in a record
// handed out by DataManager::GetQuestionByOrder it holds the plain answer.
struct question {
  std::int32_t id = 0;         // row identity, assigned by SQLite on insert
  std::string Question;        // the question text
  std::string CaseA;           // answer A (enciphered in the table)
  std::string CaseB;           // answer B
  std::string CaseC;           // answer C
  std::string CaseD;           // answer D
  std::int32_t TrueCase = 0;   // the right answer: 1 = A .. 4 = D
  std::int32_t q = 0;          // level, 1 to 15: the question's number within a game

  static const TableMapping<question>& Table();

  // For logs: "[question: Id=…, Question=…,  CaseA=…,  q=…]".
  std::string ToString() const;

  bool operator==(const question&) const = default;
};

}  // namespace questions
