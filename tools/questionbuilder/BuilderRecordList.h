#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/questionbuilder/BuilderRecord.h"

namespace questionbuilder {

// One input file of the builder: {"list_question": [ {…BuilderRecord…}, … ]}.
struct BuilderRecordList {
  std::vector<BuilderRecord> list_question;

  // Reads the JSON text of one input file. A key that is missing or of the wrong type
  // leaves its field empty or zero, and so does an absent "list_question"; each such
  // fault, and a "correct_answer" outside 1 to 4, adds a warning naming `source` and the
  // record's index. Text that is not JSON raises std::runtime_error.
  static BuilderRecordList FromJson(std::string_view text, const std::string& source,
                                    std::vector<std::string>& warnings);
};

}  // namespace questionbuilder
