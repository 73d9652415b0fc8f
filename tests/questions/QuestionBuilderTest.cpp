// The question database builder: records, level bands, faulty input, the command, and
// the CSV loader.

#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "QuestionsTestSupport.h"
#include "engine/core/Log.h"
#include "questions/AES.h"
#include "questions/DataService.h"
#include "tools/questionbuilder/BuilderText.h"
#include "tools/questionbuilder/CheckData.h"
#include "tools/questionbuilder/GenerateData.h"

namespace questionbuilder {
namespace {

using questions::testing::ScratchFolder;
using questions::testing::WriteFile;
using Json = nlohmann::json;

// The prefixes keep the four answers different and the question ends in "?", so a record passes
// the strict checks until a test spoils it. `right` is taken as given, which lets tests pass 0 or
// 5.
Json Record(const std::string& text, int right) {
  return {{"question", text + "?"},     {"answer_a", "A: " + text}, {"answer_b", "B: " + text},
          {"answer_c", "C: " + text},   {"answer_d", "D: " + text}, {"correct_answer", right}};
}

// The nested braces make an object with one key, not an array. An empty vector gives an empty
// "list_question" array, which is not the same input as a missing key.
std::string InputFile(std::vector<Json> records) { return Json{{"list_question", std::move(records)}}.dump(2); }

// Draws the low end of every range, and remembers the ranges.
struct LowestLevel {
  // One entry for each draw, in the order of the draws, so it shows which band each record was
  // given.
  std::vector<std::pair<int, int>> ranges;
  questions::RandomRange Source() {
    // The returned function keeps a pointer to this object, so the object must outlive the builder
    // that draws through it. In the fixture it is a member, while the builders are locals of the
    // tests.
    return [this](int lo, int hiExclusive) {
      ranges.emplace_back(lo, hiExclusive);
      return lo;
    };
  }
};

class Builder : public ::testing::Test {
 protected:
  const questions::AES cipher = questions::testing::ShippedCipher();

  // Writes `count` records split over two files (the first gets the extra one).
  std::vector<std::filesystem::path> Inputs(std::size_t count) {
    std::vector<Json> first;
    std::vector<Json> second;
    // With 5 records the first file gets (5 + 1) / 2 = 3 and the second 2; with 1 record the
    // second file holds an empty list. The right answers run 1, 2, 3, 4 and start over.
    for (std::size_t i = 0; i < count; ++i) {
      (i < (count + 1) / 2 ? first : second).push_back(Record("Câu " + std::to_string(i), static_cast<int>(i % 4) + 1));
    }
    WriteFile(scratch / "in/one.json", InputFile(first));
    WriteFile(scratch / "in/two.json", InputFile(second));
    return {scratch / "in/one.json", scratch / "in/two.json"};
  }

  ScratchFolder scratch;
  // Built from `scratch`, so it has to be declared after it.
  std::filesystem::path output = scratch / "out/questions_new_3.sqlite";
  LowestLevel random;
  // Collects the lines of every build in a test; it is not emptied between builds.
  std::ostringstream log;
};

TEST_F(Builder, MakesOneRowPerRecordInInputOrderWithAnswerAEnciphered) {
  GenerateData builder(random.Source(), cipher);
  const auto report = builder.BuildData(Inputs(5), output, log);
  EXPECT_EQ(report.records, 5u);
  // With the low end always drawn, the levels can only be 1, 6 and 11. Five records reach all
  // three bands, which leaves the other twelve levels empty.
  EXPECT_EQ(report.warnings, (std::vector<std::string>{"levels 2, 3, 4, 5, 7, 8, 9, 10, 12, 13, 14, 15 have no question"}));

  const auto rows = builder.GetAllQuestions_1();
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 5u);
  for (std::size_t i = 0; i < rows->size(); ++i) {
    const questions::question& row = (*rows)[i];
    const std::string text = "Câu " + std::to_string(i);
    // Ids start at 1 and run on across the files: the first record of two.json is number 3 counted
    // from 0, and has id 4.
    EXPECT_EQ(row.id, static_cast<int>(i) + 1);
    EXPECT_EQ(row.Question, text + "?");
    // Only answer A is enciphered. Comparing cipher texts works because the same text and keys
    // give the same result each time.
    EXPECT_EQ(row.CaseA, cipher.encrypt("A: " + text));
    EXPECT_EQ(row.CaseB, "B: " + text);
    EXPECT_EQ(row.CaseC, "C: " + text);
    EXPECT_EQ(row.CaseD, "D: " + text);
    EXPECT_EQ(row.TrueCase, static_cast<int>(i % 4) + 1);
  }
  // Log lines: the inputs' folder, the first file's text, the count.
  const std::string lines = log.str();
  // Searching backwards from position 0 can only match at the very start, so this checks that the
  // log begins with the folder.
  EXPECT_EQ(lines.rfind((scratch / "in").string() + "\n", 0), 0u) << lines;
  EXPECT_NE(lines.find(questions::testing::ReadFile(scratch / "in/one.json")), std::string::npos);
  EXPECT_NE(lines.find(" ==================== listNew: 5\n"), std::string::npos);
}

TEST_F(Builder, DrawsEachLevelFromItsThirdOfTheInput) {
  using Ranges = std::vector<std::pair<int, int>>;
  // The ranges are half-open, so {1, 6} means levels 1 to 5, and the three together cover 1 to 15.
  const std::pair<int, int> low{1, 6}, middle{6, 11}, high{11, 16};
  struct Case {
    std::size_t count;
    Ranges expected;
  };
  // Record i of n is low when i < n/3, middle when i < 2n/3 and high otherwise, in whole-number
  // division. For 10 records the limits are 3 and 6, giving 3 low, 3 middle and 4 high.
  const std::vector<Case> cases = {
      {10, {low, low, low, middle, middle, middle, high, high, high, high}},
      {2, {middle, high}},  // 0 is not below 2/3 = 0, but is below 4/3 = 1
      {1, {high}},
      {3, {low, middle, high}},
  };
  for (const Case& c : cases) {
    // The source is shared by all cases, so the ranges of the previous build have to go first.
    random.ranges.clear();
    GenerateData builder(random.Source(), cipher);
    builder.BuildData(Inputs(c.count), output, log);
    EXPECT_EQ(random.ranges, c.expected) << c.count << " records";
    const auto rows = builder.GetAllQuestions_1();
    ASSERT_TRUE(rows);
    // The source returns the low end, so the stored level must equal the first number of the
    // range.
    for (std::size_t i = 0; i < rows->size(); ++i) EXPECT_EQ((*rows)[i].q, c.expected[i].first);
  }
}

TEST_F(Builder, RebuildingKeepsTextsAndCipherButDrawsNewLevels) {
  int counter = 0;
  // Steps through the five levels of a band, while the second builder takes the top one. Record 0
  // moves from level 1 to 5, but record 4 gets 6 + 4 = 10 both times, so the test asks only that
  // some level changes.
  GenerateData first([&](int lo, int) { return lo + (counter++ % 5); }, cipher);
  first.BuildData(Inputs(12), output, log);
  const auto before = first.GetAllQuestions_1();
  GenerateData second([](int, int hiExclusive) { return hiExclusive - 1; }, cipher);
  second.BuildData(Inputs(12), output, log);
  const auto after = second.GetAllQuestions_1();
  ASSERT_TRUE(before && after);
  ASSERT_EQ(before->size(), after->size());
  bool someLevelChanged = false;
  for (std::size_t i = 0; i < before->size(); ++i) {
    EXPECT_EQ((*before)[i].Question, (*after)[i].Question);
    EXPECT_EQ((*before)[i].CaseA, (*after)[i].CaseA);
    EXPECT_EQ((*before)[i].TrueCase, (*after)[i].TrueCase);
    someLevelChanged |= (*before)[i].q != (*after)[i].q;
  }
  EXPECT_TRUE(someLevelChanged);
}

TEST_F(Builder, AnEmptyInputBuildsAnEmptyTable) {
  WriteFile(scratch / "in/one.json", InputFile({}));
  WriteFile(scratch / "in/two.json", InputFile({}));
  GenerateData builder(random.Source(), cipher);
  EXPECT_FALSE(builder.GetAllQuestions_1()) << "no database open yet";
  const auto report = builder.BuildData({scratch / "in/one.json", scratch / "in/two.json"}, output, log);
  EXPECT_EQ(report.records, 0u);
  // An empty table also reads as no result here, just like a builder with no database. The next
  // check therefore opens the file itself to show that it was built.
  EXPECT_FALSE(builder.GetAllQuestions_1());
  EXPECT_TRUE(questions::DataService::OpenFile(output).GetAllQuestions().empty());
  EXPECT_NE(log.str().find(" ==================== listNew: 0\n"), std::string::npos);
}

TEST_F(Builder, FaultyRecordsAreBuiltWithAWarningNamingFileAndIndex) {
  Json missing = Record("thiếu", 2);
  // One record lacks a key and another has a number where a text belongs, so the two faults must
  // be told apart in the warnings.
  missing.erase("answer_c");
  Json mistyped = Record("sai kiểu", 3);
  mistyped["question"] = 17;
  const std::string one = (scratch / "in/one.json").string();
  const std::string two = (scratch / "in/two.json").string();
  WriteFile(one, InputFile({Record("tốt", 1), missing}));
  WriteFile(two, InputFile({Record("năm", 5), mistyped, Record("không", 0)}));

  std::vector<std::string> logged;
  // The listener writes to the local vector, so it is removed as soon as the build is over.
  const auto listener = engine::Log::AddListener([&](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Warning) logged.emplace_back(text);
  });
  GenerateData builder(random.Source(), cipher);
  const auto report = builder.BuildData({one, two}, output, log);
  engine::Log::RemoveListener(listener);

  // Record numbers start at 0 again in each file. The warnings follow input order, and the one
  // about levels comes last because it needs all the draws.
  const std::vector<std::string> expected = {
      one + ": record 1: missing key \"answer_c\"",
      two + ": record 0: \"correct_answer\" is 5, outside 1 to 4",
      two + ": record 1: key \"question\" is not a text",
      two + ": record 2: \"correct_answer\" is 0, outside 1 to 4",
      "levels 2, 3, 4, 5, 7, 8, 9, 10, 12, 13, 14, 15 have no question",
  };
  EXPECT_EQ(report.warnings, expected);
  // Each warning goes to the engine's log as well as to the report, with the same words and in the
  // same order.
  EXPECT_EQ(logged, expected);
  const auto rows = builder.GetAllQuestions_1();
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 5u);
  // A missing or mistyped text becomes an empty one while the record's other fields are kept. A
  // right answer out of range is stored as it was given.
  EXPECT_EQ((*rows)[1].CaseC, "");
  EXPECT_EQ((*rows)[2].TrueCase, 5);
  EXPECT_EQ((*rows)[3].Question, "");
  EXPECT_EQ((*rows)[3].CaseB, "B: sai kiểu");
}

TEST_F(Builder, StrictOrBrokenInputWritesNothing) {
  Json missing = Record("thiếu", 2);
  missing.erase("correct_answer");
  WriteFile(scratch / "in/faulty.json", InputFile({missing}));
  WriteFile(scratch / "in/broken.json", "{\"list_question\": [");
  // The syntax is valid, but 1e999 does not fit a double, so the parser fails on the number.
  WriteFile(scratch / "in/overflow.json", "{\"list_question\": [{\"correct_answer\": 1e999}]}");
  WriteFile(scratch / "in/good.json", InputFile({Record("tốt", 1)}));
  struct Case {
    const char* name;
    std::vector<std::filesystem::path> inputs;
    GenerateData::Strictness strictness;
  };
  // Where the good file comes first, the build fails after it has already been read, so its
  // records must not reach the output either.
  const std::vector<Case> cases = {
      {"strict with a faulty record", {scratch / "in/good.json", scratch / "in/faulty.json"}, GenerateData::Strictness::Strict},
      {"missing file", {scratch / "in/good.json", scratch / "in/absent.json"}, GenerateData::Strictness::Lenient},
      {"not JSON", {scratch / "in/broken.json", scratch / "in/good.json"}, GenerateData::Strictness::Lenient},
      {"a number too large for JSON", {scratch / "in/good.json", scratch / "in/overflow.json"},
       GenerateData::Strictness::Lenient},
  };
  for (const Case& c : cases) {
    GenerateData builder(random.Source(), cipher);
    // The JSON library's own exceptions do not derive from std::runtime_error, so a parse failure
    // has to reach the caller as one.
    EXPECT_THROW(builder.BuildData(c.inputs, output, log, c.strictness), std::runtime_error) << c.name;
    EXPECT_FALSE(std::filesystem::exists(output)) << c.name;
  }
  // Without --strict the same faulty file builds, with its warnings.
  GenerateData lenient(random.Source(), cipher);
  // One warning is for the missing key and the other for the levels that a single record leaves
  // empty. The missing answer is not reported a second time as out of range.
  const auto warnings = lenient.BuildData({scratch / "in/faulty.json"}, output, log).warnings;
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[0], (scratch / "in/faulty.json").string() + ": record 0: missing key \"correct_answer\"");
}

// Each fault the builder looks for, put into a set of 15 good records that fill every
// level once: --strict refuses it naming the record, without it the same is a warning.
TEST_F(Builder, StrictRefusesEachFaultNamingItAndLenientBuildsWithAWarning) {
  const std::string file = (scratch / "in/all.json").string();
  struct Case {
    const char* name;
    // Changes the good records in place. It touches one thing only, so that exactly one warning is
    // expected.
    std::function<void(std::vector<Json>&)> spoil;
    std::string warning;
  };
  // The large numbers check that the range test comes before any narrowing: 4294967298 is 2^32 + 2
  // and would become a valid 2 in 32 bits, and the largest unsigned 64-bit value would become -1
  // when read as signed. The duplicate and same-answer cases differ in spaces or case, so texts
  // are compared folded.
  const std::vector<Case> cases = {
      {"an empty list", [](auto& records) { records.clear(); }, "the input holds no question"},
      {"a level left empty", [](auto& records) { records.pop_back(); }, "level 5 has no question"},
      {"a duplicate question", [](auto& records) { records[9]["question"] = "  Câu 2? "; },
       file + ": record 9: the same question as " + file + ": record 2"},
      {"a blank text", [](auto& records) { records[4]["answer_c"] = "   "; }, file + ": record 4: \"answer_c\" is empty"},
      {"an empty question", [](auto& records) { records[0]["question"] = ""; }, file + ": record 0: \"question\" is empty"},
      {"two identical answers", [](auto& records) { records[5]["answer_d"] = records[5]["answer_b"]; },
       file + ": record 5: answers B and D are the same, \"B: Câu 5\""},
      {"a right answer of 5", [](auto& records) { records[3]["correct_answer"] = 5; },
       file + ": record 3: \"correct_answer\" is 5, outside 1 to 4"},
      {"a right answer past 64 bits signed",
       [](auto& records) { records[3]["correct_answer"] = std::numeric_limits<std::uint64_t>::max(); },
       file + ": record 3: \"correct_answer\" is 18446744073709551615, outside 1 to 4"},
      {"a right answer past 32 bits", [](auto& records) { records[3]["correct_answer"] = 4294967298LL; },
       file + ": record 3: \"correct_answer\" is 4294967298, outside 1 to 4"},
      {"answers the same but for case and spaces", [](auto& records) { records[5]["answer_d"] = " b:  CÂU 5"; },
       file + ": record 5: answers B and D are the same, \"B: Câu 5\""},
      {"a straight quote", [](auto& records) { records[2]["question"] = "Từ \"cao\" trái nghĩa với từ nào?"; },
       file + ": record 2: \"question\" holds a straight quote; write “…” or ’"},
      {"three full stops", [](auto& records) { records[2]["answer_b"] = "Đô, Rê, Mi..."; },
       file + ": record 2: \"answer_b\" writes an ellipsis as three full stops; write …"},
      {"a question without its question mark", [](auto& records) { records[2]["question"] = "Câu 2"; },
       file + ": record 2: \"question\" does not end in \"?\""},
      {"a bell in a question", [](auto& records) { records[6]["question"] = "Câu\a 6?"; },
       file + ": record 6: \"question\" holds the control character U+0007"},
      {"a line break in an answer", [](auto& records) { records[7]["answer_a"] = "Hà\nNội"; },
       file + ": record 7: \"answer_a\" holds the control character U+000A"},
      {"a C1 control in an answer", [](auto& records) { records[8]["answer_b"] = "x\u0085y"; },
       file + ": record 8: \"answer_b\" holds the control character U+0085"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Json> records;
    for (int i = 0; i < 15; ++i) records.push_back(Record("Câu " + std::to_string(i), i % 4 + 1));
    c.spoil(records);
    WriteFile(file, InputFile(records));
    // The lenient build of the previous case left a database here, which would make the check
    // after the strict build fail.
    std::filesystem::remove(output);
    int drawn = 0;
    // Each band is five wide, so 15 records get levels 1 to 15 in turn. With the last record
    // removed the limits are 4 and 9: records 0 to 3 take levels 1 to 4, and record 4 already
    // draws from the middle, 6 + 4 % 5 = 10. That leaves level 5 as the only empty one.
    const questions::RandomRange everyLevel = [&drawn](int lo, int hiExclusive) { return lo + drawn++ % (hiExclusive - lo); };

    GenerateData strict(everyLevel, cipher);
    try {
      strict.BuildData({file}, output, log, GenerateData::Strictness::Strict);
      // Reached only when the strict build did not throw. It records a failure without throwing,
      // so the catch below cannot hide it.
      ADD_FAILURE() << "built";
    } catch (const std::runtime_error& error) {
      // The whole message is compared, so strict mode must stop with the same words that the
      // lenient build gives as a warning.
      EXPECT_EQ(std::string(error.what()), "a fault in the input: " + c.warning + "; nothing built");
    }
    EXPECT_FALSE(std::filesystem::exists(output));

    // Starts the draws at the lowest level again, whatever the strict build used up.
    drawn = 0;
    GenerateData lenient(everyLevel, cipher);
    // The list must hold this one warning and no other: an empty question is not also reported for
    // its missing question mark, nor an empty list for its empty levels.
    EXPECT_EQ(lenient.BuildData({file}, output, log).warnings, std::vector<std::string>{c.warning});
    EXPECT_EQ(questions::DataService::OpenFile(output).GetAllQuestions().size(), records.size());
  }
}

// The database is written beside the output and moved over it once whole: a build that
// fails on the way leaves the output as it was and no new file.
TEST_F(Builder, AFailedWriteLeavesTheOutputAsItWasAndNoNewFile) {
  const auto inputs = Inputs(4);
  // A folder that is not empty stands at the output path, and a file cannot be moved over it, so
  // the build fails at its last step.
  std::filesystem::create_directories(scratch / "out/questions_new_3.sqlite/in the way");
  const std::string earlier = "an earlier build";
  WriteFile(scratch / "out/other.sqlite", earlier);
  GenerateData builder(random.Source(), cipher);
  EXPECT_THROW(builder.BuildData(inputs, output, log), std::runtime_error);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(scratch / "out")) {
    names.push_back(entry.path().filename().string());
  }
  // A folder is listed in no fixed order, so the names are sorted before they are compared.
  std::sort(names.begin(), names.end());
  // Only the two entries from before the build are left, so the file being written was removed
  // after the failure.
  EXPECT_EQ(names, (std::vector<std::string>{"other.sqlite", "questions_new_3.sqlite"}));
  EXPECT_TRUE(std::filesystem::is_directory(output));

  // The same builder works again after a failed build. The old file holds plain text and no
  // database, so it has to be replaced, not opened and added to.
  builder.BuildData(inputs, scratch / "out/other.sqlite", log);
  EXPECT_EQ(questions::DataService::OpenFile(scratch / "out/other.sqlite").GetAllQuestions().size(), 4u);
  EXPECT_EQ(builder.GetAllQuestions_1()->size(), 4u) << "the builder reads the output it put in place";
}

TEST_F(Builder, InputWithoutAListOfQuestionsWarnsAndBuildsNothingFromIt) {
  WriteFile(scratch / "in/one.json", R"({"questions": []})");
  WriteFile(scratch / "in/two.json", InputFile({Record("một", 1)}));
  GenerateData builder(random.Source(), cipher);
  const auto report = builder.BuildData({scratch / "in/one.json", scratch / "in/two.json"}, output, log);
  EXPECT_EQ(report.records, 1u);
  // The second warning is about the levels, since one record cannot fill them all. The file
  // without a list gives a single warning and no records.
  ASSERT_EQ(report.warnings.size(), 2u);
  EXPECT_EQ(report.warnings[0], (scratch / "in/one.json").string() + ": no \"list_question\" array");
}

// ---- the command -----------------------------------------------------------------

struct CommandResult {
  // Stays -1 when the command could not be started or did not exit by itself, which no expected
  // exit code matches.
  int status = -1;
  std::string output;
};

CommandResult RunBuilder(const std::string& arguments) {
  // The command runs through the shell, so arguments with special characters must come quoted.
  // Only standard output is captured; error text is dropped.
  const std::string command = std::string(TRITHUC_QUESTIONBUILDER) + " " + arguments + " 2>/dev/null";
  CommandResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  char buffer[4096];
  // The output is read to its end before pclose, so a command that prints more than the pipe holds
  // does not block and its text is complete.
  std::size_t n = 0;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, n);
  const int status = pclose(pipe);
  // pclose returns a wait status, not the exit code, and the code can be taken from it only after
  // a normal exit.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// Single quotes keep the shell from splitting a path at spaces or expanding it. The path itself
// must not contain a single quote.
std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

TEST_F(Builder, CommandBuildsFromTwoFilesOnTheCommandLine) {
  // Enough records for every level to be drawn (the seed decides which).
  const auto inputs = Inputs(150);
  const std::string common = "--in " + Quoted(inputs[0]) + " --in " + Quoted(inputs[1]) + " --settings " +
                             Quoted(std::filesystem::path(TRITHUC_ASSETS_DIR) / "settings.json") + " --seed 77";
  const CommandResult first = RunBuilder(common + " --out " + Quoted(scratch / "a.sqlite"));
  ASSERT_EQ(first.status, 0) << first.output;
  EXPECT_NE(first.output.find(" ==================== listNew: 150\n"), std::string::npos);
  // Passing --strict means there was no warning at all, so with this seed the 150 records fill
  // every level.
  const CommandResult again = RunBuilder(common + " --strict --out " + Quoted(scratch / "b.sqlite"));
  ASSERT_EQ(again.status, 0);

  const auto a = questions::DataService::OpenFile(scratch / "a.sqlite").GetAllQuestions();
  const auto b = questions::DataService::OpenFile(scratch / "b.sqlite").GetAllQuestions();
  ASSERT_EQ(a.size(), 150u);
  EXPECT_EQ(a, b) << "the same seed draws the same levels";
  for (std::size_t i = 0; i < a.size(); ++i) {
    // For 150 records the limits are 50 and 100: records 0 to 49 must have levels 1 to 5, 50 to 99
    // levels 6 to 10, and the rest 11 to 15.
    const auto [lo, hiExclusive] = GenerateData::LevelRange(i, a.size());
    EXPECT_GE(a[i].q, lo);
    EXPECT_LT(a[i].q, hiExclusive);
    // Deciphering with the fixture's cipher shows that the command took the same keys from the
    // settings file. The deciphered text keeps its zero padding, so the expected text is padded
    // too.
    EXPECT_EQ(cipher.decrypt(a[i].CaseA), questions::testing::ZeroPadded("A: Câu " + std::to_string(i)));
  }
}

TEST_F(Builder, CommandFailsOnFaultyInputUnderStrictAndOnBadOptions) {
  Json missing = Record("thiếu", 2);
  missing.erase("answer_a");
  WriteFile(scratch / "in/faulty.json", InputFile({missing}));
  const std::string settings = " --settings " + Quoted(std::filesystem::path(TRITHUC_ASSETS_DIR) / "settings.json");
  // The exit code is 1 when the build fails and 2 when the options cannot be understood. The same
  // faulty file gives 0 further down, without --strict.
  EXPECT_EQ(RunBuilder("--strict --in " + Quoted(scratch / "in/faulty.json") + " --out " +
                       Quoted(scratch / "x.sqlite") + settings).status, 1);
  EXPECT_FALSE(std::filesystem::exists(scratch / "x.sqlite"));
  EXPECT_EQ(RunBuilder("--in " + Quoted(scratch / "in/faulty.json") + " --out " + Quoted(scratch / "x.sqlite") +
                       settings).status, 0);
  // Three ways to get the options wrong: a value that is not a number, an unknown option, and an
  // option with no value after it.
  EXPECT_EQ(RunBuilder("--seed many").status, 2);
  EXPECT_EQ(RunBuilder("--frobnicate 1").status, 2);
  EXPECT_EQ(RunBuilder("--out").status, 2);
  // Keys missing from the settings: nothing is enciphered with a made-up key, and the
  // failed build leaves no file behind.
  WriteFile(scratch / "nokeys.json", R"({"cipher": {}})");
  // Inputs(2) writes both files again, and only the first, with one good record, is passed. The
  // settings are therefore the only reason to fail.
  EXPECT_EQ(RunBuilder("--in " + Quoted(Inputs(2)[0]) + " --out " + Quoted(scratch / "y.sqlite") + " --settings " +
                       Quoted(scratch / "nokeys.json")).status, 1);
  EXPECT_FALSE(std::filesystem::exists(scratch / "y.sqlite"));
  EXPECT_EQ(RunBuilder("--in " + Quoted(Inputs(2)[0]) + " --out " + Quoted(scratch / "z.sqlite") + " --settings " +
                       Quoted(scratch.Path())).status, 1) << "a folder for a settings file";
}

// ---- the CSV loader --------------------------------------------------------------

TEST(BuilderTextFolding, FoldsCaseAndSpacesButKeepsDiacritics) {
  EXPECT_EQ(BuilderText::Folded("  Sông   NIN "), BuilderText::Folded("sông nin"));
  // Đ, Ạ, Â, Ư and Ơ lie outside ASCII, so folding byte by byte would leave them in upper case.
  EXPECT_EQ(BuilderText::Folded("ĐẠI TÂY DƯƠNG"), BuilderText::Folded("đại tây dương"));
  // Diacritics tell Vietnamese words apart, so folding them away would report different answers as
  // the same.
  EXPECT_NE(BuilderText::Folded("Vảy"), BuilderText::Folded("Vây"));
}

TEST(CheckDataTest, LoadsTheWholeCsvOrReportsItMissing) {
  ScratchFolder scratch;
  CheckData check(scratch.Path());
  // A value set beforehand shows that a failed load leaves the earlier text alone and does not
  // empty it.
  check.file = "earlier";
  std::vector<std::string> errors;
  const auto listener = engine::Log::AddListener([&](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Error) errors.emplace_back(text);
  });
  check.LoadCSV();
  engine::Log::RemoveListener(listener);
  // The loader adds this fixed path to the folder it was given, and the error names the full
  // result.
  const std::filesystem::path path = scratch / "Editor/CheckData/CSV/data.csv";
  EXPECT_EQ(errors, (std::vector<std::string>{"File at " + path.string() + " does not exist"}));
  EXPECT_EQ(check.file, "earlier");

  // The long tail checks that the text is read to its end, not just its first lines or one buffer.
  // Line breaks and accented letters must come back unchanged.
  const std::string content = "question,answer\nThủ đô?,Hà Nội\n" + std::string(20000, 'x');
  WriteFile(path, content);
  check.LoadCSV();
  EXPECT_EQ(check.file, content);
}

}  // namespace
}  // namespace questionbuilder
