/*
 * Builds the question database in two phases. BuildData first reads all inputs into one list,
 * checks it and draws a level for each record, all in memory, so a fault can stop the build before
 * the disk is touched. Then the rows go into a temporary file that replaces the output in a single
 * rename. After that the finished database is opened as the connector, which the two
 * GetAllQuestions methods read from; before a successful build they return none.
 */
#include "tools/questionbuilder/GenerateData.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <ostream>
#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/TextFile.h"
#include "tools/questionbuilder/BuilderRecordList.h"

namespace questionbuilder {
namespace {

constexpr int kLastLevel = 15;

std::string ReadWholeFile(const std::filesystem::path& file) {
  engine::TextFile::Outcome read = engine::TextFile::Load(file);
  if (!read.content) throw std::runtime_error("cannot read " + file.string() + ": " + read.reason);
  return std::move(*read.content);
}

// A game draws one question of every level 1 to 15: each level left empty is a fault.
void FindEmptyLevels(const std::vector<questions::question>& records, std::vector<std::string>& warnings) {
  // One warning covers this case, in place of a list of all 15 levels.
  if (records.empty()) {
    warnings.push_back("the input holds no question");
    return;
  }
  // One slot more than there are levels, so a level is its own index and slot 0 stays unused.
  std::array<bool, kLastLevel + 1> filled{};
  for (const questions::question& record : records) {
    if (record.q >= 1 && record.q <= kLastLevel) filled[static_cast<std::size_t>(record.q)] = true;
  }
  std::string empty;
  int count = 0;
  for (int level = 1; level <= kLastLevel; ++level) {
    if (filled[static_cast<std::size_t>(level)]) continue;
    // The counter picks the separator and moves on in one step: levels 3 and 7 become "3, 7".
    empty += (count++ == 0 ? "" : ", ") + std::to_string(level);
  }
  if (count == 1) warnings.push_back("level " + empty + " has no question");
  if (count > 1) warnings.push_back("levels " + empty + " have no question");
}

// The database file being built: "<output>.part-XXXXXX" beside the output, removed with
// its journal unless Commit moved it over the output.
class PartialOutput {
 public:
  explicit PartialOutput(const std::filesystem::path& output) : output(output) {
    std::string pattern = output.string() + ".part-XXXXXX";
    // mkstemp creates the file and writes its final name into the pattern. Being in the output's
    // own folder lets Commit use a plain rename, which does not work across file systems.
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) throw std::runtime_error("cannot create a file beside " + output.string() + ": " + std::strerror(errno));
    // mkstemp makes it private; the database is made to be shipped and read by anyone.
    ::fchmod(fd, 0644);
    ::close(fd);
    path = pattern;
  }
  ~PartialOutput() {
    // After Commit the file lives under the output's name, so there is nothing left to remove.
    if (committed) return;
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    std::filesystem::remove(path.string() + "-journal", ignored);
  }
  PartialOutput(const PartialOutput&) = delete;
  PartialOutput& operator=(const PartialOutput&) = delete;

  const std::filesystem::path& Path() const { return path; }

  // Renames the finished file over the output.
  void Commit() {
    std::error_code error;
    std::filesystem::rename(path, output, error);
    if (error) throw std::runtime_error("cannot put the database in place at " + output.string() + ": " + error.message());
    // Set only after the rename has succeeded; if it fails, the destructor still removes the
    // temporary file.
    committed = true;
  }

 private:
  std::filesystem::path output;
  std::filesystem::path path;
  bool committed = false;
};

questions::question MakeRecord(const BuilderRecord& item, std::size_t index, int level,
                               const questions::AES& cipher) {
  questions::question record;
  // Ids start at 1 and run on across all inputs, in the order the records were read.
  record.id = static_cast<std::int32_t>(index + 1);
  record.Question = item.question;
  // Only answer A is enciphered; the question and the other answers are stored as plain text.
  record.CaseA = cipher.encrypt(item.answer_a);
  record.CaseB = item.answer_b;
  record.CaseC = item.answer_c;
  record.CaseD = item.answer_d;
  record.TrueCase = item.correct_answer;
  record.q = level;
  return record;
}

}  // namespace

GenerateData::GenerateData(questions::RandomRange random, questions::AES cipher)
    : random(std::move(random)), cipher(std::move(cipher)) {}

// Truncation favours the later parts. With 10 records the limits are 3 and 6, so the parts hold 3,
// 3 and 4 records; with 11 they are 3 and 7, giving 3, 4 and 4. A single record falls in the last
// part.
std::pair<int, int> GenerateData::LevelRange(std::size_t index, std::size_t count) {
  if (index < count / 3) return {1, 6};
  if (index < 2 * count / 3) return {6, 11};
  return {11, 16};
}

GenerateData::Report GenerateData::BuildData(const std::vector<std::filesystem::path>& inputs,
                                             const std::filesystem::path& output, std::ostream& log,
                                             Strictness strictness) {
  if (inputs.empty()) throw std::runtime_error("no input files");
  log << inputs.front().parent_path().string() << '\n';

  Report report;
  std::vector<BuilderRecord> items;
  for (std::size_t f = 0; f < inputs.size(); ++f) {
    const std::string text = ReadWholeFile(inputs[f]);
    if (f == 0) log << text << '\n';
    BuilderRecordList list = BuilderRecordList::FromJson(text, inputs[f].string(), report.warnings);
    // Appending keeps the input order, on which both the ids and the level ranges depend.
    items.insert(items.end(), std::make_move_iterator(list.list_question.begin()),
                 std::make_move_iterator(list.list_question.end()));
  }
  BuilderRecordList::FindDuplicates(items, report.warnings);

  std::vector<questions::question> records;
  records.reserve(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The thirds are those of the joined list, not of each file: of 60 records, 0 to 19 get the
    // low levels whichever file they came from.
    const auto [lo, hiExclusive] = LevelRange(i, items.size());
    records.push_back(MakeRecord(items[i], i, random(lo, hiExclusive), cipher));
  }
  FindEmptyLevels(records, report.warnings);
  // Logged before the strict check, so all the faults are visible even though the exception quotes
  // just the first.
  for (const std::string& warning : report.warnings) engine::Log::Warning(warning);
  if (strictness == Strictness::Strict && !report.warnings.empty()) {
    const std::size_t count = report.warnings.size();
    throw std::runtime_error(count == 1 ? "a fault in the input: " + report.warnings.front() + "; nothing built"
                                        : std::to_string(count) + " faults in the input, the first: " +
                                              report.warnings.front() + "; nothing built");
  }

  if (output.has_parent_path()) std::filesystem::create_directories(output.parent_path());
  log << " ==================== listNew: " << records.size() << '\n';
  PartialOutput partial(output);
  // The rows go to the temporary file. Should this throw, `partial` is destroyed on the way out
  // and the old output stays in place.
  questions::DataService::OpenFile(partial.Path()).CreateDB(records);
  partial.Commit();
  // Opened by its final name, so only after Commit. A repeated build replaces the earlier
  // connector here.
  connector.emplace(questions::DataService::OpenFile(output));
  report.records = records.size();
  return report;
}

std::optional<std::vector<questions::question>> GenerateData::GetAllQuestions_1() {
  if (!connector) return std::nullopt;
  std::vector<questions::question> rows = connector->GetAllQuestions();
  if (rows.empty()) return std::nullopt;
  return rows;
}

std::optional<std::vector<questions::orvosql>> GenerateData::GetAllQuestions_2() {
  if (!connector) return std::nullopt;
  std::vector<questions::orvosql> rows = connector->GetAllQuestions_2();
  if (rows.empty()) return std::nullopt;
  return rows;
}

}  // namespace questionbuilder
