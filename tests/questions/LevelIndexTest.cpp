// The index on the level column that the game adds to its working copy of the question
// database, and the draw that reads a level's ids through it.

#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "QuestionsTestSupport.h"
#include "engine/core/World.h"
#include "questions/DataManager.h"
#include "questions/DataService.h"
#include "support/LogCapture.h"

namespace questions {
namespace {

using testing::FolderPackageReader;
using testing::ReadFile;
using testing::ScratchFolder;

// One text column of each row `sql` gives, read without our mapper.
std::vector<std::string> Column(const std::filesystem::path& file, const std::string& sql, int column) {
  // Read-only, so looking at a file cannot create or change it. When the open or the query fails,
  // no row is stepped to and the result is empty, which is why the tests check sizes before
  // indexing.
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
  std::vector<std::string> values;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // SQLite keeps the text only until the next step, so it is copied here. A null pointer means
    // an SQL NULL and becomes "NULL".
    values.emplace_back(text ? text : "NULL");
  }
  // The statement has to go first: sqlite3_close refuses a connection that still has one.
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return values;
}

// A package holding a database of every level, the game's data manager over it.
class LevelIndex : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<question> rows;
    // Three rows for each level, named by level and place: level 7 holds "Câu 7.0", "Câu 7.1" and
    // "Câu 7.2".
    for (int level = 1; level <= 15; ++level) {
      for (int i = 0; i < 3; ++i) {
        question q;
        q.Question = "Câu " + std::to_string(level) + "." + std::to_string(i);
        q.CaseA = cipher.encrypt("Đáp án " + std::to_string(i));
        q.TrueCase = 1;
        q.q = level;
        rows.push_back(q);
      }
    }
    // SQLite creates a database file but not the folders above it.
    std::filesystem::create_directories(packaged.parent_path());
    DataService::OpenFile(packaged).CreateDB(rows);
    package.packageFolder = scratch / "package";
  }

  ::DataManager& Open() {
    // A new manager on the same folders at each call, so a second call plays the next start of the
    // game.
    auto* manager = world.CreateObject("DataManager")->AddComponent<::DataManager>();
    manager->SetStorage({scratch / "data", scratch / "package", package.Reader()});
    // Takes the second value of the range, which fixes the draw to a level's ".1" row.
    manager->SetRandom([](int lo, int) { return lo + 1; });
    manager->SetCipher(cipher);
    manager->ChooseQuestionDataSource();
    return *manager;
  }

  std::vector<std::string> Indexes(const std::filesystem::path& file) const {
    return Column(file, "SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'question'", 0);
  }

  const AES cipher = testing::ShippedCipher();
  // Declared before the two paths below, which are built from it.
  ScratchFolder scratch;
  std::filesystem::path packaged = scratch / "package/assets/questions_new_1.sqlite";
  std::filesystem::path working = scratch / "data/questions_new_1.sqlite";
  FolderPackageReader package;
  engine::World world{1};
};

TEST_F(LevelIndex, TheGameIndexesItsWorkingCopyOnceAndKeepsTheTableAsStored) {
  const std::string packageBytes = ReadFile(packaged);
  const auto table = Column(packaged, "SELECT sql FROM sqlite_master WHERE name = 'question'", 0);
  const auto rows = Column(packaged, "SELECT id || '|' || Question || '|' || CaseA || '|' || q FROM question", 0);
  ASSERT_EQ(table.size(), 1u);
  // The package has no index, so one found later was added by the manager.
  EXPECT_TRUE(Indexes(packaged).empty());

  ::DataManager& first = Open();
  EXPECT_EQ(Indexes(working), std::vector<std::string>{"question_q"});
  EXPECT_EQ(Column(working, "SELECT sql FROM sqlite_master WHERE name = 'question'", 0), table);
  EXPECT_EQ(Column(working, "SELECT id || '|' || Question || '|' || CaseA || '|' || q FROM question", 0), rows);
  EXPECT_EQ(ReadFile(packaged), packageBytes) << "the package is never written";
  // Column 3 of a query plan row is its description, which names the index used. A single row
  // means the query is one step.
  const auto plan = Column(working, "EXPLAIN QUERY PLAN SELECT id FROM question WHERE q = 7", 3);
  ASSERT_EQ(plan.size(), 1u);
  EXPECT_NE(plan[0].find("question_q"), std::string::npos) << plan[0];

  const std::optional<question> drawn = first.GetQuestionByOrder(7);
  ASSERT_TRUE(drawn);
  EXPECT_EQ(drawn->Question, "Câu 7.1");
  EXPECT_EQ(drawn->CaseA, testing::ZeroPadded("Đáp án 1"));

  Open();  // the next start finds the index there
  EXPECT_EQ(Indexes(working), std::vector<std::string>{"question_q"});
  // Two starts but one read of the package: the second start uses the working copy already there.
  EXPECT_EQ(package.addresses.size(), 1u);
}

TEST_F(LevelIndex, AWorkingCopyThatRefusesTheIndexIsLoggedAndStillDrawnFrom) {
  Open();  // puts the working copy in place
  sqlite3* db = nullptr;
  sqlite3_open(working.c_str(), &db);
  // Dropping the index makes the next start try to create it again, and the lock taken below makes
  // that attempt fail.
  sqlite3_exec(db, "DROP INDEX question_q", nullptr, nullptr, nullptr);
  sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);  // holds the write lock: readers only
  testing_support::LogCapture log;
  ::DataManager& manager = Open();
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "has no index on its levels"), 1);
  const std::optional<question> drawn = manager.GetQuestionByOrder(15);
  ASSERT_TRUE(drawn);
  EXPECT_EQ(drawn->Question, "Câu 15.1");
  // This only frees the lock. The index was dropped before the transaction began, so the rollback
  // does not bring it back.
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  EXPECT_TRUE(Indexes(working).empty());
}

}  // namespace
}  // namespace questions
