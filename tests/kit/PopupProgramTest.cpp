/*
 * Starts the kit's host program headless with a script and checks its exit status and the events
 * it traces. Run writes the script into the test's folder, starts the program on that folder and
 * expects status 0; Active and Count then pick values out of the trace. The folder lasts for a
 * whole test, so state saved by one run is there for the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/RunProgram.h"
#include "KitTestSupport.h"

namespace kittest {
namespace {

// Headless starts of the kit's host program on one data folder, driven by a script.
class PopupProgram : public ::testing::Test {
 protected:
  testing_support::ProgramResult Run(const std::string& script) {
    WriteFile(folder / "script.txt", script);
    testing_support::ProgramResult run = testing_support::RunProgram(
        testing_support::HeadlessCommand(TRITHUC_KIT_HOST, folder.Path()) + " --script " +
        (folder / "script.txt").string() + " --trace -");
    EXPECT_EQ(run.status, 0) << run.output;
    return run;
  }
  // The values of the `active` events of `name`, in order.
  static std::vector<bool> Active(const testing_support::ProgramResult& run, const std::string& name) {
    std::vector<bool> values;
    for (const auto& event : run.Trace("active")) {
      if (event.value("obj", "") == name) values.push_back(event["value"].get<bool>());
    }
    return values;
  }
  static int Count(const testing_support::ProgramResult& run, const std::string& ev, const std::string& type) {
    int count = 0;
    for (const auto& event : run.Trace(ev)) count += event.value("type", "") == type ? 1 : 0;
    return count;
  }

  TempDir folder;
};

TEST_F(PopupProgram, TheDriversClockMovesTheDailyRewardToItsNextMoment) {
  // The next reward is due 21,600 s, or 6 hours, after the claim, so a shift of 21,599 s must
  // still leave pDaily off.
  const testing_support::ProgramResult claimed = Run(
      "popup daily\nframe 2\nclick btnDaily\nwait 4\nclick btnClaim\nframe 2\nclock +21599\nframe 2\n");
  EXPECT_EQ(Count(claimed, "bus", "FINISHED_DAILY_REWARD"), 1);
  EXPECT_EQ(Active(claimed, "pVideoAds").back(), true) << "after a claim the bonus is offered";
  EXPECT_EQ(Active(claimed, "pDaily").back(), false) << "one second short of the next reward";

  // A second start on the same folder finds the claim made by the first: pDaily begins off and
  // comes on once the clock has moved the full 21,600 s.
  const testing_support::ProgramResult later = Run("popup daily\nframe 3\nclock +21600\nframe 2\n");
  EXPECT_EQ(Active(later, "pDaily"), (std::vector<bool>{false, true})) << "not due, then due on the moved clock";
}

TEST_F(PopupProgram, AClockShiftMustBeSignedSeconds) {
  for (const char* bad : {"clock 60", "clock +", "clock +-5", "clock +1m"}) {
    WriteFile(folder / "script.txt", std::string(bad) + "\n");
    // Started without Run, which would report any status but 0 as a failure.
    const testing_support::ProgramResult run = testing_support::RunProgram(
        testing_support::HeadlessCommand(TRITHUC_KIT_HOST, folder.Path()) + " --script " +
        (folder / "script.txt").string());
    EXPECT_EQ(run.status, 2) << bad;
  }
}

}  // namespace
}  // namespace kittest
