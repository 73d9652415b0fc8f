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
  // leaves its field empty or zero, and so does an absent "list_question". Each such
  // fault adds a warning naming `source` and the record's index, and so do a text that is
  // empty or blank or holds a control character, a straight quote or three full stops, a
  // question that does not end in "?", two answers of one record that are the same once
  // folded (BuilderText::Folded), and a "correct_answer" outside 1 to 4 (quoted as written; one that does not fit
  // a 32-bit integer is read as 0). Text that is not JSON raises std::runtime_error.
  static BuilderRecordList FromJson(std::string_view text, const std::string& source,
                                    std::vector<std::string>& warnings);

  // Adds a warning for each record of `records` whose question (without its outer
  // blanks) an earlier record already asks, naming both records.
  static void FindDuplicates(const std::vector<BuilderRecord>& records, std::vector<std::string>& warnings);
};

}  // namespace questionbuilder
