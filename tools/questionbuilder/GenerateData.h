#pragma once

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "questions/AES.h"
#include "questions/DataService.h"
#include "questions/RandomRange.h"
#include "questions/orvosql.h"
#include "questions/question.h"

namespace questionbuilder {

// The question database builder: reads the authors' JSON files, enciphers answer A,
// draws a level for every record from its third of the input, and writes the table
// "question" of the output database.
class GenerateData {
 public:
  // Whether faulty input records are built anyway (with a warning) or stop the build.
  enum class Strictness { Lenient, Strict };

  struct Report {
    std::size_t records = 0;            // rows written
    std::vector<std::string> warnings;  // one per fault, naming its record ("FILE: record N") or level
  };

  // `random` draws the levels; `cipher` enciphers answer A with the game's keys.
  GenerateData(questions::RandomRange random, questions::AES cipher);

  // Builds the database at `output` from `inputs`, in their order. The log lines (the
  // inputs' folder, the first file's whole text, the record count) go to `log`; each
  // warning also goes to the engine log. Faults, besides those of single records (see
  // BuilderRecordList): a question whose text another record already has, a level of 1
  // to 15 that no record was drawn for, and an input without any question. Raises
  // std::runtime_error, before anything is written, for an input that cannot be read or
  // is not JSON, and under Strict for any fault (the message names the first). The
  // database is written to a temporary file beside `output` and renamed over it only
  // once complete, so a failed build leaves `output` as it was and no new file; cipher
  // and database errors are raised as they come.
  Report BuildData(const std::vector<std::filesystem::path>& inputs, const std::filesystem::path& output,
                   std::ostream& log, Strictness strictness = Strictness::Lenient);

  // The levels record `index` of `count` is drawn from, as [lo, hiExclusive): the first
  // third 1 to 5, the second 6 to 10, the rest 11 to 15 (thirds truncated).
  static std::pair<int, int> LevelRange(std::size_t index, std::size_t count);

  // Rows of "question" / "orvosql" in the output database; none when no database is
  // open or the table is empty.
  std::optional<std::vector<questions::question>> GetAllQuestions_1();
  std::optional<std::vector<questions::orvosql>> GetAllQuestions_2();

 private:
  questions::RandomRange random;
  questions::AES cipher;
  std::optional<questions::DataService> connector;
};

}  // namespace questionbuilder
