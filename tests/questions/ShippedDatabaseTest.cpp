// The shipped question database and the content it is built from.

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "QuestionsTestSupport.h"
#include "questions/AES.h"
#include "questions/DataService.h"
#include "tools/questionbuilder/BuilderText.h"

namespace questions {
namespace {

const std::filesystem::path assets = TRITHUC_ASSETS_DIR;

// Joins the lists in file order, category 1 first. The database test pairs row i with element i of
// this list, so the order of the names matters. A file that can't be read or lacks "list_question"
// throws, which fails the calling test.
std::vector<nlohmann::json> Content() {
  std::vector<nlohmann::json> all;
  for (const char* name : {"question_category_1.json", "question_category_2.json"}) {
    std::ifstream in(assets / "content" / name);
    const auto list = nlohmann::json::parse(in).at("list_question");
    all.insert(all.end(), list.begin(), list.end());
  }
  return all;
}

// A copy, so that reading never touches the shipped file.
std::vector<question> ShippedRows(const testing::ScratchFolder& scratch) {
  // copy_file throws when the target already exists, so a scratch folder serves one call only.
  std::filesystem::copy_file(TRITHUC_SHIPPED_DATABASE, scratch / "copy.sqlite");
  return DataService::OpenFile(scratch / "copy.sqlite").GetAllQuestions();
}

TEST(ShippedDatabase, HoldsTheContentInOrderWithEveryLevelPresent) {
  const AES cipher = testing::ShippedCipher();
  testing::ScratchFolder scratch;
  const std::vector<question> rows = ShippedRows(scratch);
  const std::vector<nlohmann::json> content = Content();
  // Stops the test on a mismatch, since the loop indexes content by row number and would run past
  // a shorter list.
  ASSERT_EQ(rows.size(), content.size());

  std::map<int, int> levels;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const question& row = rows[i];
    const nlohmann::json& item = content[i];
    EXPECT_EQ(row.id, static_cast<int>(i) + 1);
    EXPECT_EQ(row.Question, item.at("question").get<std::string>());
    // decrypt leaves the NUL padding of the 32-byte blocks in place, so the expected text is
    // padded too: a 5-byte answer is compared as 32 bytes, 27 of them NUL. CaseB is compared as
    // stored, without the cipher.
    EXPECT_EQ(cipher.decrypt(row.CaseA), testing::ZeroPadded(item.at("answer_a").get<std::string>())) << i;
    EXPECT_EQ(row.CaseB, item.at("answer_b").get<std::string>());
    EXPECT_EQ(row.TrueCase, item.at("correct_answer").get<int>());
    ++levels[row.q];
  }
  // A game draws one question a level; eighty a level keep replays fresh for a regular player.
  for (int level = 1; level <= 15; ++level) EXPECT_GE(levels[level], 80) << "level " << level;
  // The loop above has inserted any missing level with a count of 0, so the map holds at least 15
  // keys here and a sixteenth can only come from a row outside the range.
  EXPECT_EQ(levels.size(), 15u) << "no level outside 1 to 15";
}

TEST(ShippedContent, EveryQuestionHasFourDistinctAnswersAndOneRightLetter) {
  std::set<std::string> questions;
  std::map<int, int> letters;
  const std::vector<nlohmann::json> content = Content();
  EXPECT_GE(content.size(), 450u);
  for (const nlohmann::json& item : content) {
    const std::string text = item.at("question").get<std::string>();
    EXPECT_TRUE(questions.insert(text).second) << "asked twice: " << text;
    const std::set<std::string> answers = {item.at("answer_a").get<std::string>(), item.at("answer_b").get<std::string>(),
                                           item.at("answer_c").get<std::string>(), item.at("answer_d").get<std::string>()};
    EXPECT_EQ(answers.size(), 4u) << text;
    EXPECT_FALSE(answers.count("")) << text;
    const int right = item.at("correct_answer").get<int>();
    EXPECT_GE(right, 1) << text;
    EXPECT_LE(right, 4) << text;
    ++letters[right];
  }
  // The right letter must not be guessable: each within a tenth of an even share.
  for (int letter = 1; letter <= 4; ++letter) {
    // For 1440 questions the even share is 360 and the tolerance 36, so counts from 324 to 396
    // pass.
    EXPECT_NEAR(letters[letter], content.size() / 4.0, content.size() / 40.0) << "letter " << letter;
  }
}

using questionbuilder::BuilderText;

const char* const kAnswerKeys[] = {"answer_a", "answer_b", "answer_c", "answer_d"};

// The combined list falls into three bands of difficulty by position: levels 1-5, 6-10, 11-15.
TEST(ShippedContent, EachBandIsLargeWithBalancedRightLetters) {
  const std::vector<nlohmann::json> content = Content();
  // Integer division: up to two questions at the end of the list fall in no band and go unchecked
  // here.
  const std::size_t third = content.size() / 3;
  for (std::size_t band = 0; band < 3; ++band) {
    std::map<int, std::size_t> letters;
    for (std::size_t i = band * third; i < (band + 1) * third; ++i) ++letters[content[i].at("correct_answer").get<int>()];
    EXPECT_GE(third, 480u);
    for (int letter = 1; letter <= 4; ++letter) {
      // "At most 27 percent" in whole numbers: with 480 in a band the limit is 12960, so 129 of a
      // letter passes and 130 fails. Capping all four letters also keeps any one from becoming
      // rare.
      EXPECT_LE(letters[letter] * 100, third * 27) << "band " << band << " letter " << letter;
    }
  }
}

TEST(ShippedContent, OneTypographyAndNoQuestionOrAnswerRepeatedOnceFolded) {
  std::set<std::u32string> questions;
  for (const nlohmann::json& item : Content()) {
    const std::string text = item.at("question").get<std::string>();
    EXPECT_TRUE(questions.insert(BuilderText::Folded(text)).second) << "asked twice: " << text;
    EXPECT_TRUE(text.ends_with("?")) << text;
    std::set<std::u32string> answers;
    // The question goes in with its answers so that the typography checks below cover all five
    // texts.
    std::vector<std::string> texts = {text};
    for (const char* key : kAnswerKeys) {
      texts.push_back(item.at(key).get<std::string>());
      answers.insert(BuilderText::Folded(texts.back()));
    }
    EXPECT_EQ(answers.size(), 4u) << "an answer repeated: " << text;
    for (const std::string& t : texts) {
      // A byte search is enough for ASCII marks, because UTF-8 never uses ASCII bytes inside a
      // longer sequence.
      EXPECT_EQ(t.find('"'), std::string::npos) << "straight quote: " << t;
      EXPECT_EQ(t.find('\''), std::string::npos) << "straight apostrophe: " << t;
      EXPECT_EQ(t.find("..."), std::string::npos) << "three full stops for an ellipsis: " << t;
      for (char32_t c : BuilderText::CodePoints(t)) {
        // An "e" followed by U+0301 fails, while the single code point U+00E9 passes.
        EXPECT_FALSE(c >= 0x300 && c <= 0x36F) << "combining mark, not NFC: " << t;
        EXPECT_FALSE(c < 0x20) << "control character: " << t;
      }
    }
  }
}

}  // namespace
}  // namespace questions
