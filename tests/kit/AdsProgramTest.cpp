/*
 * Runs the kit's host program as a separate headless process and judges it by its exit status, its
 * output and its trace. A test writes a script into a temporary folder, hands it to the program,
 * and then reads the trace's "ad" channel for what the networks did and its "bus" channel for what
 * the kit told the game. Scripts cover a revive video that is finished or closed early, adverts
 * that do not load or show, and commands the program must refuse.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/RunProgram.h"
#include "KitTestSupport.h"

namespace kittest {
namespace {

// Headless runs of the kit's host program with the shipped configuration and settings,
// driven by scripts that use the advertising commands.
class AdsProgram : public ::testing::Test {
 protected:
  testing_support::ProgramResult Run(const std::string& script) {
    WriteFile(folder / "script.txt", script);
    return testing_support::RunProgram(testing_support::HeadlessCommand(TRITHUC_KIT_HOST, folder.Path()) +
                                       " --script " + (folder / "script.txt").string() + " --trace -");
  }
  // The banner's show, then a revive video through the kit, a screenshot of it, and `ending`.
  testing_support::ProgramResult Revive(const std::string& ending) {
    return Run("wait 3\nkit reward ADS_CODE_REVIVE\nframe 30\nscreenshot " + Shot().string() + "\nframe\n" + ending +
               "\nwait 1\n");
  }
  std::filesystem::path Shot() const { return folder / "revive.png"; }

  static std::vector<nlohmann::json> Rewarded(const testing_support::ProgramResult& run) {
    // Payloads are kept in trace order, so a test can tell a single false from no reward event at
    // all.
    std::vector<nlohmann::json> payloads;
    for (const auto& event : run.Trace("bus")) {
      if (event["type"] == "ADS_VIDEO_REWARDED") payloads.push_back(event["payload"]);
    }
    return payloads;
  }

  TempDir folder;
};

TEST_F(AdsProgram, ARevivedVideoPlayedToItsEndIsRewardedAndOneClosedEarlyIsNot) {
  const testing_support::ProgramResult finished = Revive("ad finish");
  ASSERT_EQ(finished.status, 0) << finished.output;
  EXPECT_EQ(Rewarded(finished), std::vector<nlohmann::json>{true});
  EXPECT_GT(std::filesystem::file_size(Shot()), 0u);

  const std::vector<nlohmann::json> ads = finished.Trace("ad");
  // Gives the index of the first matching event, or -1 when there is none, so the indexes can be
  // compared as moments in time.
  const auto at = [&](const char* kind, const char* action) {
    for (std::size_t i = 0; i < ads.size(); ++i) {
      if (ads[i]["kind"] == kind && ads[i]["action"] == action) return static_cast<int>(i);
    }
    return -1;
  };
  ASSERT_GE(at("banner", "show"), 0) << "the banner shows within the first three seconds";
  EXPECT_LT(at("banner", "show"), at("rewarded", "show"));
  EXPECT_LT(at("rewarded", "reward"), at("rewarded", "close"));

  const testing_support::ProgramResult closed = Revive("ad close");
  ASSERT_EQ(closed.status, 0) << closed.output;
  EXPECT_EQ(Rewarded(closed), std::vector<nlohmann::json>{false});
}

TEST_F(AdsProgram, WithFillOffNothingLoadsAndAFailedShowSendsNoReward) {
  // Fill is switched off before the first wait, so no advert gets a chance to load in the opening
  // seconds.
  const testing_support::ProgramResult unfilled = Run("ad fill off\nwait 3\nkit reward ADS_CODE_REVIVE\nwait 1\n");
  ASSERT_EQ(unfilled.status, 0) << unfilled.output;
  int failedLoads = 0;
  for (const auto& event : unfilled.Trace("ad")) {
    EXPECT_NE(event["action"], "loaded") << event.dump();
    failedLoads += event["action"] == "failed" ? 1 : 0;
  }
  // Six is three kinds of advert, banner, interstitial and rewarded, times two networks. The bound
  // is a minimum, so repeated attempts do not break it.
  EXPECT_GE(failedLoads, 6) << "every advert of both networks was tried";
  EXPECT_TRUE(Rewarded(unfilled).empty());

  const testing_support::ProgramResult failing = Run("wait 3\nad fail\nkit reward ADS_CODE_REVIVE\nwait 1\n");
  ASSERT_EQ(failing.status, 0) << failing.output;
  // Empty means that no reward event was sent, not even one carrying false.
  EXPECT_TRUE(Rewarded(failing).empty());
  bool failedShow = false;
  for (const auto& event : failing.Trace("bus")) failedShow = failedShow || event["type"] == "ADS_VIDEO_FAILED";
  EXPECT_TRUE(failedShow);
}

TEST_F(AdsProgram, AMisspeltAdvertisingCommandEndsTheRunBeforeItsFirstFrame) {
  for (const char* line : {"ad", "ad finish now", "ad fill maybe", "ad skip", "kit reward", "kit show CODE"}) {
    const testing_support::ProgramResult run = Run(std::string("wait 1\n") + line + "\n");
    EXPECT_EQ(run.status, 2) << line << "\n" << run.output;
    EXPECT_NE(run.output.find("line 2"), std::string::npos) << line;
    EXPECT_TRUE(run.Trace("ad").empty()) << line;
  }
}

}  // namespace
}  // namespace kittest
