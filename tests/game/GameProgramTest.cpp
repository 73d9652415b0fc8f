// The game's executable: what it tells the app shell, and where a built game finds its files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "questions/DataService.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::HeadlessCommand;
using testing_support::RunProgram;

// The questions a database file holds (a working copy also has the game's index on levels).
std::vector<questions::question> StoredQuestions(const fs::path& file) {
  return questions::DataService::OpenFile(file).GetAllQuestions();
}

TEST(GameProgram, HelpIsTheGamesUsageWithItsDemoSwitch) {
  const auto help = RunProgram(std::string(TRITHUC_GAME) + " --help");
  ASSERT_EQ(help.status, 0) << help.output;
  // With a start position of 0, rfind can match only at the very beginning, so a result of 0 means
  // the output opens with this text; anything printed before the usage fails the test.
  EXPECT_EQ(help.output.rfind("Usage: trithuc [options]\n\nĐỉnh Tri Thức", 0), 0u) << help.output;
  for (const char* line : {"--data-dir DIR      persistent data folder (default: $XDG_DATA_HOME/trithuc)",
                           "--demo              show the UI layer's demo scene instead of the game"}) {
    // These lines may stand anywhere in the output and in either order, but their column spacing
    // has to match exactly.
    EXPECT_NE(help.output.find(line), std::string::npos) << line;
  }
}

TEST(GameProgram, DemoSwitchShowsTheDemoInsteadOfTheGame) {
  testing_support::TempDir folder;
  // The stream is a temporary, so the script is written out and closed when this statement ends,
  // before the program starts and reads it.
  std::ofstream(folder / "script.txt") << "frame\ndump\nquit\n";
  const auto run = RunProgram(HeadlessCommand(TRITHUC_GAME, folder.Path()) + " --demo --script " +
                              (folder / "script.txt").string());
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("DemoCanvas"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("SDK_CONTAINER"), std::string::npos) << "the kit is not started: " << run.output;
}

TEST(GameProgram, ABuiltGameCopiesTheDatabaseTheBuildMade) {
  testing_support::TempDir folder;
  const auto run = RunProgram(HeadlessCommand(TRITHUC_GAME, folder.Path()) + " --seconds 1");
  ASSERT_EQ(run.status, 0) << run.output;
  const fs::path copy = folder / "data/questions_new_1.sqlite";
  // Fatal, so that no questions are read from a copy that was never made.
  ASSERT_TRUE(fs::exists(copy)) << run.output;
  // Compares the questions in order rather than the files' bytes, which the extra index makes
  // differ.
  EXPECT_EQ(StoredQuestions(copy), StoredQuestions(TRITHUC_SHIPPED_DATABASE));
}

}  // namespace
