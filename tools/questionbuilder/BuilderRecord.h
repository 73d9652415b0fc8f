#pragma once

#include <cstdint>
#include <string>

namespace questionbuilder {

// One question as the authors write it in the builder's JSON input.
struct BuilderRecord {
  std::string question;
  std::string answer_a;
  std::string answer_b;
  std::string answer_c;
  std::string answer_d;
  std::int32_t correct_answer = 0;  // 1 = A .. 4 = D

  // Where it was read, "FILE: record INDEX", for the messages that name it.
  std::string where;
};

}  // namespace questionbuilder
