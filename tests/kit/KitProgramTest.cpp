/*
 * Runs the kit's host as a separate process several times on one folder, so that what one start
 * saves is what the next one reads. Start returns the preference events of a run, and Counts and
 * Wipes reduce them to what the tests compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/RunProgram.h"
#include "KitTestSupport.h"

namespace kittest {
namespace {

// Headless starts of the kit's host program on one data folder, read through their traces.
class KitProgram : public ::testing::Test {
 protected:
  // One start of one second; the `pref` events of its trace.
  std::vector<nlohmann::json> Start() {
    const testing_support::ProgramResult run = testing_support::RunProgram(
        testing_support::HeadlessCommand(TRITHUC_KIT_HOST, folder.Path()) + " --seconds 1 --trace -");
    EXPECT_EQ(run.status, 0) << run.output;
    return run.Trace("pref");
  }

  // Gives one entry for each write of the counter, so a result of {1} also shows that the run
  // wrote it just once.
  static std::vector<int> Counts(const std::vector<nlohmann::json>& prefs) {
    std::vector<int> counts;
    for (const auto& event : prefs) {
      if (event.value("key", "") == "PLAY_PREF_OPEN_APP_COUNT") counts.push_back(event["value"].get<int>());
    }
    return counts;
  }
  static int Wipes(const std::vector<nlohmann::json>& prefs) {
    int wipes = 0;
    for (const auto& event : prefs) wipes += event.value("action", "") == "delete_all" ? 1 : 0;
    return wipes;
  }

  TempDir folder;
};

TEST_F(KitProgram, EachStartCountsItself) {
  EXPECT_EQ(Counts(Start()), std::vector<int>{1});
  EXPECT_EQ(Counts(Start()), std::vector<int>{2});
}

TEST_F(KitProgram, ARemoteConfigurationThatClearsDataWipesTheStoreOnce) {
  // Without this earlier start, a count of 1 after the wipe would not show that anything had been
  // erased.
  EXPECT_EQ(Counts(Start()), std::vector<int>{1});
  WriteFile(folder / "data/data/config/config_app_remote-android.json",
            R"({"App": {"IsVertical": 1, "ApplyLang": 0, "IsClearData": 1}})");

  const std::vector<nlohmann::json> wiping = Start();
  ASSERT_EQ(Wipes(wiping), 1);
  // Guards the indexing below.
  ASSERT_GE(wiping.size(), 3u);
  EXPECT_EQ(wiping[0].value("action", ""), "delete_all") << "the wipe comes first";
  EXPECT_EQ(wiping[1].value("key", ""), "PLAY_PREF_CLEAR_DATA");
  EXPECT_EQ(wiping[1].value("value", 0), 1);
  EXPECT_EQ(Counts(wiping), std::vector<int>{1}) << "the erased count starts again";

  // The test leaves the remote file in place, still asking for a wipe, yet the store is kept and
  // the count goes from 1 to 2.
  const std::vector<nlohmann::json> after = Start();
  EXPECT_EQ(Wipes(after), 0);
  EXPECT_EQ(Counts(after), std::vector<int>{2});
}

}  // namespace
}  // namespace kittest
