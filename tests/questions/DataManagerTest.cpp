// DataManager's question source: choosing it, and the per-level random draw.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "QuestionsTestSupport.h"
#include "questions/AES.h"
#include "questions/CipherError.h"
#include "questions/DataManager.h"
#include "questions/DatabaseError.h"
#include "engine/core/World.h"

namespace questions {
namespace {

using testing::ScratchFolder;
using testing::ZeroPadded;

// A random source that returns scripted values and remembers the ranges asked for.
struct ScriptedRandom {
  // The results to hand out, in order. A draw beyond the end throws from at(), so a test that
  // expects no draw can leave this empty.
  std::vector<int> values;
  // One entry for each draw, in the order asked; tests compare the whole list to count the draws
  // and check their bounds.
  std::vector<std::pair<int, int>> ranges;
  std::size_t next = 0;

  // The returned function points back to this object, which must therefore stay in place and
  // outlive it.
  RandomRange Source() {
    return [this](int lo, int hiExclusive) {
      ranges.emplace_back(lo, hiExclusive);
      return values.at(next++);
    };
  }
};

// A packaged database, copied on the first start, with: level 3 = one question, level 5 =
// three, level 9 = one whose stored answer is given per test.
class QuestionSource : public ::testing::Test {
 protected:
  void SetUp() override {
    // Writing the table numbers the rows 1 to 4 in this order, so the only question of level 3
    // gets id 2.
    rows = {Stored("Năm câu hỏi", "một", 5), Stored("Chỉ một", "Sông Hồng", 3), Stored("Năm hai", "hai", 5),
            Stored("Năm ba", "ba", 5)};
  }

  // Only CaseA is stored enciphered; the question and the other answers stay plain.
  question Stored(const std::string& text, const std::string& answerA, int level) const {
    question q;
    q.Question = text;
    q.CaseA = cipher.encrypt(answerA);
    q.CaseB = "B";
    q.CaseC = "C";
    q.CaseD = "D";
    q.TrueCase = 1;
    q.q = level;
    return q;
  }

  // Tests set rows and random.values before calling this, since the rows are written to the
  // package here.
  void Open() {
    std::filesystem::create_directories(scratch / "package/assets");
    // The service is a temporary and is gone by the end of the statement, before the manager
    // copies the file. The folder has to exist already, as SQLite does not create folders.
    DataService::OpenFile(scratch / "package/assets/questions_new_1.sqlite").CreateDB(rows);
    package.packageFolder = scratch / "package";
    manager->SetStorage({scratch / "data", scratch / "package", package.Reader()});
    manager->SetRandom(random.Source());
    manager->SetCipher(cipher);
    // Comes last because it opens the database from the storage given above.
    manager->ChooseQuestionDataSource();
  }

  const AES cipher = testing::ShippedCipher();
  ScratchFolder scratch;
  testing::FolderPackageReader package;
  std::vector<question> rows;
  ScriptedRandom random;
  // Declared after random, so the world is destroyed first, while the random source held by the
  // manager still points to a live object.
  engine::World world{1};
  ::DataManager* manager = world.CreateObject("DataManager")->AddComponent<::DataManager>();
};

TEST_F(QuestionSource, ALevelWithOneRowReturnsItDecipheredEveryTime) {
  // One value for each of the three draws.
  random.values = {0, 0, 0};
  Open();
  EXPECT_EQ(manager->dataName, "questions_new_1.sqlite");
  for (int draw = 0; draw < 3; ++draw) {
    const std::optional<question> drawn = manager->GetQuestionByOrder(3);
    ASSERT_TRUE(drawn) << draw;
    EXPECT_EQ(drawn->id, 2);
    EXPECT_EQ(drawn->Question, "Chỉ một");
    EXPECT_EQ(drawn->CaseA, ZeroPadded("Sông Hồng"));  // the table cipher keeps its zero padding
  }
  // The upper bound is exclusive and equals the number of rows. Even a single row is drawn for,
  // with the range 0 to 1.
  EXPECT_EQ(random.ranges, (std::vector<std::pair<int, int>>(3, {0, 1})));
  // The stored text is never changed by a draw.
  EXPECT_EQ(manager->GetAllQuestionsByOrder(3)->at(0).CaseA, cipher.encrypt("Sông Hồng"));
}

TEST_F(QuestionSource, DrawsAnIndexOverTheLevelAndDrawsAgainOffTheList) {
  // The level has three rows, so 7 and -1 are off the list and are drawn again; 2 picks the third
  // row. The two values of 1 serve the last two draws.
  random.values = {7, -1, 2, 1, 1};
  Open();
  const auto third = manager->GetQuestionByOrder(5);
  ASSERT_TRUE(third);
  EXPECT_EQ(third->Question, "Năm ba");
  EXPECT_EQ(third->CaseA, ZeroPadded("ba"));
  // Each repeated draw asks for the same range.
  EXPECT_EQ(random.ranges, (std::vector<std::pair<int, int>>(3, {0, 3})));
  // Nothing remembers earlier draws: the same question can come twice running.
  EXPECT_EQ(manager->GetQuestionByOrder(5)->id, manager->GetQuestionByOrder(5)->id);
}

TEST_F(QuestionSource, ALevelWithoutRowsGivesNone) {
  Open();
  // No value is scripted, so a draw for one of these levels would throw.
  for (int level : {0, 7, 15, 16, -1}) {
    EXPECT_FALSE(manager->GetQuestionByOrder(level)) << level;
    EXPECT_FALSE(manager->GetAllQuestionsByOrder(level)) << level;
  }
  EXPECT_TRUE(random.ranges.empty());
  EXPECT_EQ(manager->GetAllQuestions()->size(), 4u);
}

TEST_F(QuestionSource, AnEmptyTableGivesNone) {
  rows.clear();
  Open();
  // An empty table counts as no result, not as an empty list.
  EXPECT_FALSE(manager->GetAllQuestions());
  EXPECT_FALSE(manager->GetQuestionByOrder(1));
}

TEST_F(QuestionSource, WithoutASourceEverythingIsNone) {
  // Open is not called here: SetUp has prepared the rows, but the manager has no source yet.
  EXPECT_EQ(manager->dataName, "");
  EXPECT_FALSE(manager->GetAllQuestions());
  EXPECT_FALSE(manager->GetAllQuestionsByOrder(3));
  EXPECT_FALSE(manager->GetQuestionByOrder(3));
}

TEST_F(QuestionSource, ASourceThatCannotBeOpenedRaisesAndStaysUnset) {
  // No working copy and no package reader: the first-start copy fails.
  manager->SetStorage({scratch / "data", scratch / "package", {}});
  manager->SetRandom(random.Source());
  EXPECT_THROW(manager->ChooseQuestionDataSource(), DatabaseError);
  // After the failure the manager answers as if no source had been chosen.
  EXPECT_FALSE(manager->GetAllQuestions());
  EXPECT_FALSE(manager->GetQuestionByOrder(3));
}

TEST_F(QuestionSource, AStoredAnswerThatIsNotCipherTextRaisesOutOfTheDraw) {
  struct Case {
    std::string stored;
    CipherFailure failure;
  };
  // The first has a blank and accented letters, which Base64 does not allow. The second is valid
  // Base64 but decodes to three bytes, not a whole 32-byte block.
  const std::vector<Case> cases = {{"Sông Hồng", CipherFailure::Base64}, {"AAAA", CipherFailure::CipherLength}};
  rows.clear();
  for (const Case& c : cases) {
    question bad = Stored("Hỏng", "", 9);
    bad.CaseA = c.stored;
    rows.push_back(bad);
  }
  // The rows were added in the order of the cases, so drawing 0 and then 1 meets each case in
  // turn.
  random.values = {0, 1};
  Open();
  for (const Case& c : cases) {
    try {
      manager->GetQuestionByOrder(9);
      ADD_FAILURE() << c.stored << ": raised nothing";
    } catch (const CipherError& error) {
      EXPECT_EQ(error.Failure(), c.failure) << c.stored;
    }
  }
}

TEST_F(QuestionSource, ADrawWithoutCipherKeysRaises) {
  // Leaves a working copy in the data folder for the second manager, which gets the same storage
  // and random source but no cipher.
  Open();
  ::DataManager* bare = world.CreateObject("Bare")->AddComponent<::DataManager>();
  bare->SetStorage({scratch / "data", scratch / "package", package.Reader()});
  bare->SetRandom(random.Source());
  bare->ChooseQuestionDataSource();
  EXPECT_THROW(bare->GetQuestionByOrder(3), CipherError);
  EXPECT_TRUE(random.ranges.empty()) << "nothing is drawn that cannot be deciphered";
}

}  // namespace
}  // namespace questions
