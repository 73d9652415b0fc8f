// The question database: the first-start copy, the table layout, the queries and the
// rebuild, and the records' text form.

#include <sqlite3.h>

#include <cctype>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "QuestionsTestSupport.h"
#include "engine/core/Log.h"
#include "questions/DataService.h"
#include "questions/DatabaseError.h"
#include "questions/ObjectMapper.h"

namespace questions {
namespace {

using testing::FolderPackageReader;
using testing::ReadFile;
using testing::ScratchFolder;

// CaseA repeats the text, so that answers ending up in the wrong row would show. The id matters
// little to the tests that write the table, because writing numbers the rows afresh.
question MakeQuestion(const std::string& text, int level, int id = 0) {
  question q;
  q.id = id;
  q.Question = text;
  q.CaseA = "A of " + text;
  q.CaseB = "B";
  q.CaseC = "C";
  q.CaseD = "D";
  q.TrueCase = 2;
  q.q = level;
  return q;
}

// Runs SQL on a database file without going through our mapper.
std::vector<std::vector<std::string>> RawQuery(const std::filesystem::path& file, const std::string& sql) {
  // Speaks to SQLite directly, so that a mistake in the mapper cannot hide in both the writing and
  // the checking.
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  std::vector<std::vector<std::string>> rows;
  sqlite3_exec(
      db, sql.c_str(),
      [](void* out, int count, char** values, char**) {
        // The callback is a plain C function pointer, so the lambda cannot capture; the rows reach
        // it through the untyped argument.
        auto& table = *static_cast<std::vector<std::vector<std::string>>*>(out);
        auto& row = table.emplace_back();
        // SQLite passes a NULL column as a null pointer, from which no string may be built.
        for (int i = 0; i < count; ++i) row.emplace_back(values[i] ? values[i] : "NULL");
        // Any other value would make SQLite stop the query.
        return 0;
      },
      &rows, nullptr);
  // Closed on every call, so the tests can afterwards read, cut or replace the file itself.
  sqlite3_close(db);
  return rows;
}

// One question for each level 1 to 15, the first two "packaged one" and "packaged two".
std::vector<question> EveryLevel(const std::string& prefix) {
  std::vector<question> rows = {MakeQuestion(prefix + " one", 1), MakeQuestion(prefix + " two", 2)};
  // Every level from 1 to 15 needs a question, because a working copy that lacks one counts as
  // damaged.
  for (int level = 3; level <= 15; ++level) rows.push_back(MakeQuestion(prefix + " " + std::to_string(level), level));
  return rows;
}

// A package folder holding questions_new_1.sqlite, and an empty private folder.
class DatabaseCopy : public ::testing::Test {
 protected:
  void SetUp() override {
    // A named list is needed, as CreateDB writes the new ids back into it.
    std::vector<question> rows = EveryLevel("packaged");
    std::filesystem::create_directories(packaged.parent_path());
    // The temporary service closes at the end of the statement, which leaves a finished file to
    // copy from.
    DataService::OpenFile(packaged).CreateDB(rows);
    package.packageFolder = scratch / "package";
  }

  // Each call gives a fresh value, but the reader comes from the same package object, so addresses
  // counts the reads of all the starts in a test.
  DataService::Storage Storage() { return {scratch / "data", scratch / "package", package.Reader()}; }

  // Comes first because the two paths below are built from it.
  ScratchFolder scratch;
  std::filesystem::path packaged = scratch / "package/assets/questions_new_1.sqlite";
  std::filesystem::path working = scratch / "data/questions_new_1.sqlite";
  FolderPackageReader package;
};

TEST_F(DatabaseCopy, FirstStartCopiesThePackagedFileAndTheSecondDoesNot) {
  std::vector<std::string> lines;
  // Collects messages of every level, since the exact list is compared further down.
  const auto listener = engine::Log::AddListener([&](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
  {
    DataService first("questions_new_1.sqlite", Storage());
    EXPECT_EQ(first.GetAllQuestions().size(), 15u);
  }
  // The listener refers to the local list, so it has to go before the list does. Removing it here
  // also keeps the second start's messages out.
  engine::Log::RemoveListener(listener);
  ASSERT_EQ(package.addresses.size(), 1u);
  // This is the form of address for a file inside an Android package: the archive before the "!",
  // the path within it after. In this test a folder takes the archive's place.
  EXPECT_EQ(package.addresses[0], "jar:file://" + (scratch / "package").string() + "!/assets/questions_new_1.sqlite");
  EXPECT_EQ(ReadFile(working), ReadFile(packaged));
  EXPECT_EQ(lines, (std::vector<std::string>{"Database not in Persistent path", "Database written"}));
  EXPECT_FALSE(std::filesystem::exists(working.string() + ".part"));

  DataService second("questions_new_1.sqlite", Storage());
  EXPECT_EQ(package.addresses.size(), 1u) << "second start must not copy";
  EXPECT_EQ(second.GetAllQuestions()[1].Question, "packaged two");
}

TEST_F(DatabaseCopy, AGoodWorkingCopyThatDiffersIsOpenedUnchanged) {
  std::filesystem::create_directories(working.parent_path());
  // Different texts and a sixteenth row set this copy apart from the package, but all levels are
  // present, so nothing marks it as damaged.
  std::vector<question> own = EveryLevel("player's own copy");
  own.push_back(MakeQuestion("one more", 9));
  DataService::OpenFile(working).CreateDB(own);
  const std::string before = ReadFile(working);

  DataService service("questions_new_1.sqlite", Storage());
  const auto all = service.GetAllQuestions();
  ASSERT_EQ(all.size(), 16u);
  EXPECT_EQ(all[0].Question, "player's own copy one");
  EXPECT_TRUE(package.addresses.empty());
  // Compares the bytes, not just the rows: checking the copy must not write to it.
  EXPECT_EQ(ReadFile(working), before);
}

// Each way a working copy is found damaged, made from a good copy of the package.
struct Damage {
  const char* name;
  // Gets the path of a good copy and damages it in place.
  std::function<void(const std::filesystem::path&)> spoil;
  const char* reason;  // part of the logged warning
};

// The test framework finds this by the type's namespace and uses it to name the parameter in its
// messages; otherwise it would print the raw bytes of the struct.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

// Joins the package and folders of DatabaseCopy with a parameter, so that the test below runs once
// for each kind of damage.
class DamagedWorkingCopy : public DatabaseCopy, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedWorkingCopy, IsSetAsideAndCopiedAgainFromThePackage) {
  std::filesystem::create_directories(working.parent_path());
  std::filesystem::copy_file(packaged, working);
  GetParam().spoil(working);
  // SQLite takes a file of this name as the rollback journal of the database beside it.
  testing::WriteFile(working.string() + "-journal", "a journal of the damaged copy");
  // Occupies the first free name, so the new damaged copy has to go to ".damaged-2".
  testing::WriteFile(working.string() + ".damaged-1", "an earlier one");
  // Read after the damage, to prove later that exactly these bytes were set aside.
  const std::string damaged = ReadFile(working);

  std::vector<std::string> warnings;
  const auto listener = engine::Log::AddListener([&](engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
  });
  {
    DataService service("questions_new_1.sqlite", Storage());
    // A working query shows that the same start that found the damage also repaired it.
    EXPECT_EQ(service.GetQuestionByOrder(2).at(0).Question, "packaged two");
  }
  engine::Log::RemoveListener(listener);

  EXPECT_EQ(ReadFile(working), ReadFile(packaged));
  // An earlier copy set aside must not be overwritten.
  EXPECT_EQ(ReadFile(working.string() + ".damaged-1"), "an earlier one");
  EXPECT_EQ(ReadFile(working.string() + ".damaged-2"), damaged);
  // SQLite may have cleared the journal while checking; what is left goes with the copy.
  EXPECT_FALSE(std::filesystem::exists(working.string() + "-journal")) << "SQLite would play it into the new copy";
  // One damaged copy gives one warning, holding the path, the reason and the new name.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find(working.string() + " is damaged"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[0].find(GetParam().reason), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[0].find("set aside as " + working.string() + ".damaged-2"), std::string::npos) << warnings[0];
  EXPECT_EQ(package.addresses.size(), 1u);
}

// Cuts the file down to its first bytes.
void Keep(const std::filesystem::path& file, std::size_t bytes) { std::filesystem::resize_file(file, bytes); }

// Each reason is the text of the check that must catch the damage. A file of no bytes is a valid
// empty database to SQLite, so it is reported as lacking the table, not as unreadable. Half a file
// keeps its header and fails as malformed. The names become part of the test names, which may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedWorkingCopy,
    ::testing::Values(
        Damage{"ZeroLength", [](const auto& file) { Keep(file, 0); }, "no table \"question\""},
        Damage{"Truncated", [](const auto& file) { Keep(file, std::filesystem::file_size(file) / 2); }, "malformed"},
        Damage{"RandomBytes",
               [](const auto& file) {
                 std::string noise(8192, '\0');
                 std::uint32_t state = 12345;
                 // A small linear congruential generator with a fixed start, so the noise is the
                 // same on every run. Unsigned overflow wraps as defined, and the top byte is
                 // taken because the low bits of such a generator repeat quickly.
                 for (char& c : noise) c = static_cast<char>((state = state * 1103515245u + 12345u) >> 24);
                 testing::WriteFile(file, noise);
               },
               "not a database"},
        Damage{"TableMissing", [](const auto& file) { RawQuery(file, "DROP TABLE question"); },
               "no table \"question\""},
        Damage{"Empty", [](const auto& file) { RawQuery(file, "DELETE FROM question"); },
               "no question of level 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15"},
        Damage{"ALevelEmpty", [](const auto& file) { RawQuery(file, "DELETE FROM question WHERE q = 7"); },
               "no question of level 7"},
        Damage{"WrongColumnTypes",
               [](const auto& file) {
                 // CaseA is the first column with a wrong type, so the warning is expected to name
                 // it although TrueCase and q are wrong too.
                 RawQuery(file,
                          "DROP TABLE question; CREATE TABLE question (id integer primary key, Question varchar, "
                          "CaseA blob, CaseB varchar, CaseC varchar, CaseD varchar, TrueCase varchar, q varchar)");
                 // Fills every level, so that the column types are the fault to be found and not a
                 // missing question.
                 for (int level = 1; level <= 15; ++level) {
                   RawQuery(file, "INSERT INTO question (Question, CaseA, TrueCase, q) VALUES ('x', x'00', 'B', '" +
                                      std::to_string(level) + "')");
                 }
               },
               "column \"CaseA\" is declared \"blob\", not \"varchar\""},
        Damage{"ColumnMissing",
               [](const auto& file) { RawQuery(file, "ALTER TABLE question DROP COLUMN q"); },
               "lacks column \"q\""}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST_F(DatabaseCopy, AFailedCopyLeavesNoFileAndTheNextStartTriesAgain) {
  struct Failure {
    const char* name;
    // Stands in for the package's own reader during one failing start.
    PackageReader reader;
  };
  // Three ways to get no file: a reported error, no error but no bytes either, and no reader to
  // call at all.
  const std::vector<Failure> failures = {
      {"read error", [](const std::string&) { return PackageFile{{}, "unreachable"}; }},
      {"empty body", [](const std::string&) { return PackageFile{}; }},
      {"no reader", PackageReader{}},
  };
  // The cases share one data folder, so something left behind by one failure would also disturb
  // the next.
  for (const Failure& failure : failures) {
    DataService::Storage storage = Storage();
    storage.readPackage = failure.reader;
    EXPECT_THROW(DataService("questions_new_1.sqlite", storage), DatabaseError) << failure.name;
    EXPECT_FALSE(std::filesystem::exists(working)) << failure.name;
    EXPECT_FALSE(std::filesystem::exists(working.string() + ".part")) << failure.name;
  }
  // The same folder with the working reader: a failed start leaves nothing that blocks a later
  // one.
  DataService retried("questions_new_1.sqlite", Storage());
  EXPECT_EQ(retried.GetAllQuestions().size(), 15u);
  EXPECT_EQ(ReadFile(working), ReadFile(packaged));
}

TEST(DataServiceTest, AFileThatCannotBeOpenedRaises) {
  ScratchFolder scratch;
  EXPECT_THROW(DataService::OpenFile(scratch.Path()), DatabaseError);  // a folder
  // SQLite creates a missing file, but not the folders above it.
  EXPECT_THROW(DataService::OpenFile(scratch / "missing/folder/x.sqlite"), DatabaseError);
  testing::WriteFile(scratch / "junk.sqlite", std::string(4096, 'j'));
  // SQLite looks at the contents only when it needs them, so opening succeeds and the first query
  // raises.
  DataService junk = DataService::OpenFile(scratch / "junk.sqlite");
  EXPECT_THROW(junk.GetAllQuestions(), DatabaseError);
}

TEST(DataServiceTest, TablesHaveTheColumnsInOrderWithOnlyIdConstrained) {
  ScratchFolder scratch;
  DataService service = DataService::OpenFile(scratch / "db.sqlite");
  std::vector<question> questions;
  std::vector<orvosql> older;
  // Empty lists still create the tables, which is all this test needs.
  service.CreateDB(questions);
  service.CreateDB_2(older);
  // name, declared type, not null, primary key
  auto columns = [&](const std::string& table) {
    std::vector<std::string> out;
    // Each row of table_info holds position, name, type, not-null flag, default and key flag;
    // fields 1, 2, 3 and 5 are used.
    for (const auto& row : RawQuery(scratch / "db.sqlite", "PRAGMA table_info(\"" + table + "\")")) {
      std::string type = row[2];  // SQLite spells some declared types in upper case
      // tolower is undefined for negative values, which a plain char may hold, hence the cast.
      for (char& c : type) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      out.push_back(row[1] + " " + type + " " + row[3] + " " + row[5]);
    }
    return out;
  };
  const std::vector<std::string> expected = {"id integer 1 1",     "Question varchar 0 0", "CaseA varchar 0 0",
                                             "CaseB varchar 0 0",  "CaseC varchar 0 0",    "CaseD varchar 0 0",
                                             "TrueCase integer 0 0", "q integer 0 0"};
  EXPECT_EQ(columns("question"), expected);
  std::vector<std::string> expectedOlder = expected;
  // The older table has one column more, placed directly before the last one, q.
  expectedOlder.insert(expectedOlder.end() - 1, "Level integer 0 0");
  EXPECT_EQ(columns("orvosql"), expectedOlder);
  // table_info does not report autoincrement, so the stored CREATE statement is searched for it.
  const auto sql = RawQuery(scratch / "db.sqlite", "SELECT sql FROM sqlite_master WHERE name = 'question'");
  ASSERT_EQ(sql.size(), 1u);
  EXPECT_NE(sql[0][0].find("\"id\" integer primary key autoincrement not null"), std::string::npos);
}

TEST(DataServiceTest, RebuildRenumbersRowsInTheOrderGiven) {
  ScratchFolder scratch;
  DataService service = DataService::OpenFile(scratch / "db.sqlite");
  std::vector<question> rows = {MakeQuestion("first", 3, 70), MakeQuestion("second", 1, 7),
                                MakeQuestion("third", 3, 999)};
  service.CreateDB(rows);
  // The ids 70, 7 and 999 are ignored and overwritten in the caller's list.
  EXPECT_EQ(rows[0].id, 1);
  EXPECT_EQ(rows[1].id, 2);
  EXPECT_EQ(rows[2].id, 3);
  // Holds only because the new ids were written back into rows; the comparison covers them too.
  EXPECT_EQ(service.GetAllQuestions(), rows);

  // A second rebuild replaces the table, and numbering starts over.
  std::vector<question> again = {MakeQuestion("only", 5, 42)};
  service.CreateDB(again);
  // Without starting over, the row would get id 4, as autoincrement does not use earlier numbers
  // again.
  EXPECT_EQ(again[0].id, 1);
  EXPECT_EQ(service.GetAllQuestions(), again);
}

TEST(DataServiceTest, SelectsTheRowsOfOneLevelInNaturalOrder) {
  ScratchFolder scratch;
  DataService service = DataService::OpenFile(scratch / "db.sqlite");
  std::vector<question> rows = {MakeQuestion("a", 4), MakeQuestion("b", 2), MakeQuestion("c", 4),
                                MakeQuestion("d'); DROP TABLE question; --", 4)};
  // The last text contains a quote and an SQL command; it must be stored as plain data.
  service.CreateDB(rows);
  const auto four = service.GetQuestionByOrder(4);
  ASSERT_EQ(four.size(), 3u);
  // Rows come back in the order they were written, with the level 2 row between them left out.
  EXPECT_EQ(four[0].Question, "a");
  EXPECT_EQ(four[1].Question, "c");
  EXPECT_EQ(four[2], rows[3]);
  EXPECT_EQ(service.GetQuestionByOrder(2).size(), 1u);
  EXPECT_TRUE(service.GetQuestionByOrder(7).empty());
  EXPECT_TRUE(service.GetQuestionByOrder(0).empty());
  // All four rows are still there, so the command in the last text was not carried out.
  EXPECT_EQ(service.GetAllQuestions().size(), 4u);
}

TEST(DataServiceTest, NullColumnsReadAsEmptyAndZero) {
  ScratchFolder scratch;
  {
    // The inner scope closes the service before the raw insert opens the same file.
    DataService service = DataService::OpenFile(scratch / "db.sqlite");
    std::vector<question> none;
    service.CreateDB(none);
  }
  // Sets the level alone, which leaves the texts and TrueCase as NULL.
  RawQuery(scratch / "db.sqlite", "INSERT INTO question (q) VALUES (6)");
  DataService service = DataService::OpenFile(scratch / "db.sqlite");
  const auto rows = service.GetQuestionByOrder(6);
  ASSERT_EQ(rows.size(), 1u);
  // The record cannot tell a NULL from an empty text or a zero.
  EXPECT_EQ(rows[0].Question, "");
  EXPECT_EQ(rows[0].CaseA, "");
  EXPECT_EQ(rows[0].TrueCase, 0);
}

TEST(DataServiceTest, OlderTableRoundTripsWithItsLevelColumn) {
  ScratchFolder scratch;
  DataService service = DataService::OpenFile(scratch / "db.sqlite");
  orvosql row;
  row.id = 50;
  row.Question = "Câu hỏi cũ";
  row.CaseA = "x";
  row.TrueCase = 4;
  // Level and q differ on purpose, so that swapping the two neighbouring columns would show.
  row.Level = 12;
  row.q = 3;
  // The same record twice with id 50; writing gives the two rows the ids 1 and 2.
  std::vector<orvosql> rows = {row, row};
  service.CreateDB_2(rows);
  const auto back = service.GetAllQuestions_2();
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[1].id, 2);
  EXPECT_EQ(back[1].Level, 12);
  EXPECT_EQ(back[1].q, 3);
  EXPECT_EQ(back, rows);
}

// A record whose table refuses some values, to make an insert fail half-way.
struct Checked {
  std::int32_t id = 0;
  std::int32_t value = 0;
  static const TableMapping<Checked>& Table() {
    // Built on the first call and shared from then on. The check on value is what lets SQLite
    // refuse a row in the middle of a rebuild.
    static const TableMapping<Checked> table("checked", {
        {"id", "integer primary key autoincrement not null", &Checked::id, true},
        {"value", "integer check (value > 0)", &Checked::value},
    });
    return table;
  }
};

TEST(ObjectMapperTest, ARebuildThatFailsLeavesTheOldTable) {
  ScratchFolder scratch;
  Connection connection(scratch / "db.sqlite");
  std::vector<Checked> good = {{0, 4}, {0, 5}};
  ObjectMapper::Rebuild(connection, good);
  // The first row is accepted and the second refused, so the failure comes when the rebuild is
  // already under way.
  std::vector<Checked> bad = {{0, 1}, {0, -1}, {0, 2}};
  EXPECT_THROW(ObjectMapper::Rebuild(connection, bad), DatabaseError);
  const auto rows = ObjectMapper::SelectAll<Checked>(connection);
  // The old rows 4 and 5 are back in full, with no trace of the accepted 1: the rebuild takes
  // effect as a whole or not at all.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].value, 4);
  EXPECT_EQ(rows[1].value, 5);
  // The member pointer selects the column to compare, here value.
  EXPECT_EQ(ObjectMapper::SelectWhere(connection, &Checked::value, 5).size(), 1u);
}

TEST(QuestionRecordTest, TextFormHasDoubledBlanksBeforeCaseAAndQ) {
  question q = MakeQuestion("Thủ đô?", 1, 12);
  q.CaseA = "Hà Nội";
  EXPECT_EQ(q.ToString(), "[question: Id=12, Question=Thủ đô?,  CaseA=Hà Nội,  q=1]");
  orvosql o;
  o.id = 3;
  o.Question = "Q";
  o.CaseA = "A";
  // Level does not appear in the text form, and the older record also calls itself "question".
  o.Level = 9;
  o.q = 15;
  EXPECT_EQ(o.ToString(), "[question: Id=3, Question=Q,  CaseA=A,  q=15]");
}

}  // namespace
}  // namespace questions
