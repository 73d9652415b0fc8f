// Starts of the game on one data folder at once: one runs, the others are refused before
// they touch the folder, so no start count and no database copy is lost.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/PreferenceStore.h"
#include "questions/DataService.h"
#include "support/ChildProgram.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ChildProgram;

// The questions a database file holds (a working copy also has the game's index on levels).
std::vector<questions::question> StoredQuestions(const fs::path& file) {
  return questions::DataService::OpenFile(file).GetAllQuestions();
}

TEST(ConcurrentStart, EightStartsAtOnceRunOneAndRefuseSevenRoundAfterRound) {
  constexpr int kStarts = 8;
  constexpr int kRounds = 3;
  testing_support::TempDir folder;
  const std::vector<std::string> command = {TRITHUC_GAME,  "--headless", "--seed",     "1",        "--data-dir",
                                            (folder / "data").string(), "--cache-dir", (folder / "cache").string(),
                                            "--script",    "-"};
  for (int round = 1; round <= kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::vector<std::unique_ptr<ChildProgram>> starts;
    for (int i = 0; i < kStarts; ++i) {
      starts.push_back(std::make_unique<ChildProgram>(command, folder / ("start-" + std::to_string(i) + ".out")));
      ASSERT_TRUE(starts.back()->Started());
    }
    // The one that holds the folder waits for its script; the others end by themselves.
    // The deadline only keeps a broken lock from hanging the suite.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::vector<ChildProgram*> running;
    do {
      running.clear();
      for (const auto& start : starts) {
        if (!start->Exited()) running.push_back(start.get());
      }
      if (running.size() > 1) ::usleep(2000);
    } while (running.size() > 1 && std::chrono::steady_clock::now() < deadline);
    ASSERT_EQ(running.size(), 1u) << "starts still running";

    for (const auto& start : starts) {
      if (start.get() == running[0]) continue;
      EXPECT_EQ(start->Exited(), 1);
      EXPECT_EQ(start->Output(), "Đỉnh Tri Thức is already running with this data folder\n");
    }
    running[0]->Send("frame 3\nquit\n");
    running[0]->CloseInput();
    EXPECT_EQ(running[0]->Wait(), 0) << running[0]->Output();

    engine::PreferenceStore store(folder / "data/preferences.json");
    EXPECT_EQ(store.GetInt("PLAY_PREF_OPEN_APP_COUNT"), round) << "one start counted per round";
  }
  EXPECT_EQ(StoredQuestions(folder / "data/questions_new_1.sqlite"), StoredQuestions(TRITHUC_SHIPPED_DATABASE));
  for (const auto& entry : fs::directory_iterator(folder / "data")) {
    const std::string name = entry.path().filename().string();
    EXPECT_EQ(name.find(".part"), std::string::npos) << name;
    EXPECT_EQ(name.find(".damaged"), std::string::npos) << name;
  }
}

}  // namespace
