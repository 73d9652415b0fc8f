// Whole games through the game's own driver, headless: from the splash and the menu
// through the tutorial to the win panel, and to the over panel after a declined revive.
// The package's database keeps one question per level, so that the script knows the
// right answers (read from that database; the game shows none). Screenshots are taken
// along the way and must show a drawn screen.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/ui/Sprite.h"
#include "questions/Connection.h"
#include "questions/Statement.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::HeadlessCommand;
using testing_support::RunProgram;

// The first question of each level kept in a package of its own; the letters of their
// right answers, question 1 first.
std::array<char, 15> OneQuestionPerLevel(const fs::path& package) {
  fs::create_directories(package / "assets");
  const fs::path database = package / "assets/questions_new_1.sqlite";
  fs::copy_file(TRITHUC_SHIPPED_DATABASE, database);
  questions::Connection connection(database);
  connection.Prepare("DELETE FROM question WHERE id NOT IN (SELECT MIN(id) FROM question GROUP BY q)").Step();
  std::array<char, 15> letters{};
  questions::Statement rows = connection.Prepare("SELECT q, TrueCase FROM question ORDER BY q");
  while (rows.Step()) letters.at(rows.ColumnInt(0) - 1) = static_cast<char>('A' + rows.ColumnInt(1) - 1);
  return letters;
}

// A wrong letter for a right one.
char Wrong(char right) { return right == 'A' ? 'B' : 'A'; }

// Past the splash, sound switched off on the menu, the first Play through the tutorial.
std::string Opening(const fs::path& shots) {
  return "wait 3.5\n"
         "screenshot " +
         (shots / "menu.png").string() +
         "\n"
         "frame\n"
         "click tgSound\n"
         "click btnPlay\n"
         "wait 8\n"
         "click btnPlay\n"
         "wait 1\n";
}

// Presses the answer `letter` and waits out the muted reveal (2 s), and the advisory
// help's unlock (1 s) after question 5.
std::string Answer(int level, char letter) {
  std::string line = "click btn" + std::string(1, letter) + "\nwait 2.1\n";
  if (level == 5) line += "wait 1.1\n";
  return line;
}

std::string Shot(const fs::path& shots, const char* name) {
  return "screenshot " + (shots / name).string() + "\nframe\n";
}

// A screenshot that shows a drawn screen: many colours, not one.
void ExpectDrawn(const fs::path& file) {
  const auto shot = engine::Sprite::LoadPng(file);
  ASSERT_TRUE(shot) << file;
  std::set<std::tuple<int, int, int>> colours;
  for (int y = 0; y < shot->Height(); y += 7) {
    for (int x = 0; x < shot->Width(); x += 7) {
      const engine::Color c = shot->PixelAt(x, y);
      colours.insert({static_cast<int>(c.r * 255), static_cast<int>(c.g * 255), static_cast<int>(c.b * 255)});
    }
  }
  EXPECT_GT(colours.size(), 50u) << file;
}

class WholeGame : public ::testing::Test {
 protected:
  WholeGame() : letters(OneQuestionPerLevel(folder / "package")) { fs::create_directories(shots); }

  // The run's output (its dump among it), with `options` added to the command line; its
  // trace goes to a file of its own.
  testing_support::ProgramResult Run(const std::string& script, const std::string& options = "") {
    std::ofstream(folder / "script.txt") << script;
    return RunProgram(HeadlessCommand(TRITHUC_GAME, folder.Path()) + options + " --package-dir " + (folder / "package").string() +
                      " --trace " + (folder / "trace.jsonl").string() + " --script " +
                      (folder / "script.txt").string());
  }

  // The trace events `ev` of the last run.
  std::vector<nlohmann::json> Trace(std::string_view ev) const {
    std::vector<nlohmann::json> events;
    std::ifstream in(folder / "trace.jsonl");
    for (std::string line; std::getline(in, line);) {
      nlohmann::json event = nlohmann::json::parse(line);
      if (event.value("ev", "") == ev) events.push_back(std::move(event));
    }
    return events;
  }

  // The texts the label `name` took in the last run, in order.
  std::vector<std::string> Texts(const std::string& name) const {
    std::vector<std::string> texts;
    for (const auto& event : Trace("text")) {
      if (event.value("obj", "") == name) texts.push_back(event.value("value", ""));
    }
    return texts;
  }

  testing_support::TempDir folder;
  fs::path shots = folder / "shots";
  std::array<char, 15> letters;
};

TEST_F(WholeGame, FifteenRightAnswersEndOnTheWinPanel) {
  std::string script = Opening(shots) + Shot(shots, "question.png");
  for (int level = 1; level <= 15; ++level) {
    if (level == 3)
      script += "click btn" + std::string(1, letters[2]) + "\nwait 1.2\n" + Shot(shots, "reveal.png") + "wait 0.9\n";
    else
      script += Answer(level, letters[level - 1]);
  }
  script += "ad close\nframe\n" + Shot(shots, "win.png") + "dump\nquit\n";
  const auto run = Run(script);
  ASSERT_EQ(run.status, 0) << run.output;

  const std::vector<std::string> levels = Texts("lblLevel");
  ASSERT_FALSE(levels.empty());
  EXPECT_EQ(levels.back(), "CÂU: 15");
  EXPECT_NE(run.output.find("\"CHIẾN THẮNG!\""), std::string::npos) << "the win panel ends the game";
  const std::vector<std::string> scores = Texts("lblScore");
  ASSERT_FALSE(scores.empty());
  bool stored = false;
  for (const auto& event : Trace("pref")) {
    if (event.value("key", "") == "HIGH_SCORE") stored = event.value("value", 0) > 0;
  }
  EXPECT_TRUE(stored) << "the won game's score is the high score";
  for (const char* name : {"menu.png", "question.png", "reveal.png", "win.png"}) ExpectDrawn(shots / name);
}

TEST_F(WholeGame, AWrongAnswerDeclinedRevivalEndsOnTheOverPanel) {
  const std::string script = Opening(shots) + Answer(1, letters[0]) + "click btn" + std::string(1, Wrong(letters[1])) +
                             "\nwait 3.2\n" + Shot(shots, "revive.png") + "click btnCancel\nwait 0.5\n" +
                             Shot(shots, "over.png") + "dump\nquit\n";
  const auto run = Run(script);
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(Texts("lblLevel").back(), "CÂU SỐ: <size='50'>2</size>");
  const std::vector<std::string> titles = Texts("lblTitle");
  EXPECT_NE(std::find(titles.begin(), titles.end(), "BẠN ĐÃ TRẢ LỜI SAI"), titles.end());
  EXPECT_NE(run.output.find("\"CHƠI LẠI\""), std::string::npos) << "the over panel ends the game";
  for (const char* name : {"revive.png", "over.png"}) ExpectDrawn(shots / name);
}

}  // namespace

// Every help once in one game, each panel at its full state, then the report panel from
// the over panel (the report button shows only where a report address is set).
TEST_F(WholeGame, AllFourHelpsAndTheReportPanelThroughTheDriver) {
  std::ifstream shipped(std::string(TRITHUC_ASSETS_DIR) + "/settings.json");
  nlohmann::json settings = nlohmann::json::parse(shipped);
  settings["report"]["url"] = "https://127.0.0.1:9/report";
  std::ofstream(folder / "settings.json") << settings.dump();

  std::string script = Opening(shots);
  script += "click btnFilter\nwait 1.2\n" + Shot(shots, "filter.png") + Answer(1, letters[0]);
  script += "click btnCall\nwait 2\nkey 1\nwait 2\n" + Shot(shots, "call.png") + "click btnPlay\nwait 0.2\n" +
            Answer(2, letters[1]);
  script += "click btnAsk\nwait 3\n" + Shot(shots, "chart.png") + "click btnOke\nwait 0.2\n" + Answer(3, letters[2]);
  script += Answer(4, letters[3]) + Answer(5, letters[4]);
  script += "click btnAdvisory\nwait 4\n" + Shot(shots, "advisory.png") + "click btnPlay\nwait 0.2\n";
  script += "click btn" + std::string(1, Wrong(letters[5])) + "\nwait 3.2\nclick btnCancel\nwait 2\n";
  // The first game's end offers the rating prompt over the over panel: later.
  script += "click btnNo\nwait 1\nclick btnReport\nwait 1\n" + Shot(shots, "report.png") + "quit\n";
  const auto run = Run(script, " --settings " + (folder / "settings.json").string());
  ASSERT_EQ(run.status, 0) << run.output;

  auto anyText = [this](std::string_view part) {
    for (const auto& event : Trace("text")) {
      if (event.value("value", "").find(part) != std::string::npos) return true;
    }
    return false;
  };
  EXPECT_TRUE(anyText("Đáp án là")) << "the friend gave an answer";
  EXPECT_TRUE(anyText(" %")) << "the audience's bars were labelled";
  EXPECT_TRUE(anyText("ĐÁP ÁN: ")) << "the advisors named answers";
  bool reportShown = false;
  for (const auto& event : Trace("active")) reportShown |= event.value("obj", "") == "pReport" && event.value("value", false);
  EXPECT_TRUE(reportShown);
  for (const char* name : {"filter.png", "call.png", "chart.png", "advisory.png", "report.png"}) ExpectDrawn(shots / name);
}
