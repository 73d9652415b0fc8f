/*
 * Drives the daily reward popup through its buttons on a clock that the tests move by hand. The
 * popup compares a moment kept in the preferences with that clock and shows either the daily
 * panel, with a ready text or a countdown, or the offer of a bonus video. A claim stores the next
 * moment and opens the reveal, whose own button broadcasts the amount won. Stepping frames runs
 * the animation and refreshes the text but does not move the wall clock. Traces of sounds and bus
 * events show the order in which things happen.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "support/ManualClock.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "kit/ads/SAdsManager.h"
#include "kit/core/SConstant.h"
#include "kit/core/SListenerManager.h"
#include "kit/popups/DailyReward.h"
#include "kit/popups/GetRewardPopup.h"
#include "KitPopupSupport.h"
#include "KitSceneSupport.h"

namespace kittest {
namespace {

using namespace std::chrono_literals;
using Pelikit::DailyReward;
using Pelikit::SConstant;

// The daily reward popup of a started Vietnamese kit, shown, on a wall clock that stands
// still until the test moves it.
class DailyRewardTest : public ::testing::Test {
 protected:
  DailyRewardTest() {
    // The clock is replaced before the kit starts, so nothing in the start or the popup reads the
    // real time.
    scene.World().GetWallClock().SetSource(clock.Function());
    TracedSounds::Install(scene.World());
    scene.AddCanvas();
    scene.Started();
  }

  DailyReward& Open() {
    scene.Kit().ShowDailyReward();
    EXPECT_TRUE(scene.Kit().pDaily);
    // One frame passes before a test looks at the popup, so its panels and text have been brought
    // up to date.
    scene.Step();
    return *scene.Kit().pDaily->GetComponent<DailyReward>();
  }
  engine::GameObject& Part(std::string_view path) {
    engine::GameObject* found = scene.Kit().pDaily->FindChild(path);
    EXPECT_NE(found, nullptr) << path;
    return *found;
  }
  engine::Label& Label(std::string_view path) { return *Part(path).GetComponent<engine::Label>(); }
  void Click(std::string_view path) { Part(path).GetComponent<engine::Button>()->Click(); }
  engine::PreferenceStore& Preferences() { return *scene.World().GetService<engine::PreferenceStore>(); }
  std::string Stored() { return Preferences().GetText(SConstant::PLAY_PREF_DAILY_TIME); }
  void Store(std::chrono::system_clock::time_point moment) {
    // Writes the same form that a claim does, a local binary time as decimal text, so the popup
    // reads it back like its own.
    Preferences().SetText(SConstant::PLAY_PREF_DAILY_TIME, std::to_string(engine::WallClock::ToLocalBinary(moment)));
  }
  Pelikit::GetRewardPopup& Reveal() { return *Part("SDK_REWARD_POPUP").GetComponent<Pelikit::GetRewardPopup>(); }
  // Frames until the reveal has ended; how many.
  int StepThroughReveal() {
    int frames = 0;
    // The limit of 1200 frames, 20 seconds at 60 frames a second, stops the test from hanging if
    // the reveal does not end.
    while (Reveal().IsRewarding() && frames < 1200) {
      scene.Step();
      ++frames;
    }
    return frames;
  }

  // Declared before the scene so that it is destroyed after it, because the scene's wall clock
  // calls into this one.
  testing_support::ManualClock clock;
  KitScene scene;
};

TEST_F(DailyRewardTest, OnAFirstStartTheRewardIsDueWithTheTemplatesText) {
  DailyReward& daily = Open();
  EXPECT_EQ(scene.Kit().pDaily->Name(), "SDK_DAILY_REWARD");
  EXPECT_TRUE(daily.CanRewardNow());
  EXPECT_TRUE(Part("pContainer/pDaily").ActiveSelf());
  EXPECT_FALSE(Part("pContainer/pVideoAds").ActiveSelf());
  EXPECT_EQ(Label("pContainer/pDaily/lblDaily").Text(), "Quà của bạn đã sẵn sàng!");
  EXPECT_FALSE(Part("SDK_REWARD_POPUP").ActiveSelf());
  EXPECT_TRUE(DailyReward::IsRewardDue(scene.World()));
}

TEST_F(DailyRewardTest, AClaimStoresSixHoursOnClearsTheVideoFlagAndASecondPressOnlyClicks) {
  // Set to 1 first so that the 0 after the claim proves a write. The default of -1 in that check
  // rules out a missing key.
  Preferences().SetInt(SConstant::PLAY_PREF_DAILY_TIME_VIDEO_ADS, 1);
  DailyReward& daily = Open();
  TraceCapture trace;
  Click("pContainer/pDaily/btnDaily");

  EXPECT_EQ(Stored(), std::to_string(engine::WallClock::ToLocalBinary(clock.Now() + 6h)));
  EXPECT_EQ(Stored().front(), '-') << "the local form is negative";
  EXPECT_EQ(Preferences().GetInt(SConstant::PLAY_PREF_DAILY_TIME_VIDEO_ADS, -1), 0);
  EXPECT_FALSE(Preferences().IsDirty()) << "saved at once";
  EXPECT_TRUE(Part("SDK_REWARD_POPUP").ActiveSelf());
  EXPECT_TRUE(Reveal().IsRewarding());
  EXPECT_EQ(Happenings(trace), (std::vector<std::string>{"sound Button", "sound UnboxReward",
                                                         "bus ANALYTIS_RECORD s_reward_show_add"}));

  const std::string stored = Stored();
  // The reveal ends before the next trace opens, so its own sounds are not mixed in. The frames
  // take nothing off the six hours.
  StepThroughReveal();
  TraceCapture again;
  // One second short of the moment, a press gives the click sound and leaves the stored moment as
  // it was. The last second then reaches the moment exactly, which already counts as due.
  clock.Advance(6h - 1s);
  daily.OnButtonReward();
  EXPECT_EQ(Happenings(again), std::vector<std::string>{"sound Button"});
  EXPECT_EQ(Stored(), stored);
  EXPECT_FALSE(daily.CanRewardNow());
  clock.Advance(1s);
  EXPECT_TRUE(daily.CanRewardNow()) << "due when the clock reaches the moment";
}

TEST_F(DailyRewardTest, TheRevealShakesBurstsCountsUpAndTheClaimBroadcastsTheAmount) {
  Open();
  Click("pContainer/pDaily/btnDaily");
  engine::GameObject& box = Part("SDK_REWARD_POPUP/animatedGiftBox");
  // A set keeps one copy of each angle. In 119 frames there are 23 whole waits of five frames, so
  // asking for 22 different angles leaves room for one repeat.
  std::set<float> angles;
  // The loop stops one frame short of two seconds, while the box is still shaking and the claim
  // button is hidden.
  for (int frame = 0; frame < 119; ++frame) {
    scene.Step();
    const float angle = box.GetTransform().localEulerAngles.z;
    EXPECT_GE(angle, -10.0f);
    EXPECT_LE(angle, 10.0f);
    EXPECT_GE(box.GetTransform().localScale.x, 0.9f);
    EXPECT_LE(box.GetTransform().localScale.y, 1.3f);
    angles.insert(angle);
  }
  // A new angle at each wait of 0.07 s, which ends on every fifth frame at 60 frames a second.
  EXPECT_GE(angles.size(), 22u);
  EXPECT_TRUE(box.ActiveSelf());
  EXPECT_FALSE(Part("SDK_REWARD_POPUP/btnClaim").ActiveSelf());

  StepThroughReveal();
  // The amount is random, so the label and the broadcast are compared with this cached value and
  // not with a fixed number.
  const int amount = Reveal().CacheValue();
  EXPECT_GE(amount, 20);
  EXPECT_LE(amount, 50);
  EXPECT_EQ(Label("SDK_REWARD_POPUP/reward/rewardText").Text(), std::to_string(amount));
  EXPECT_FALSE(box.ActiveSelf());
  EXPECT_TRUE(Part("SDK_REWARD_POPUP/congratsText").ActiveSelf());
  EXPECT_TRUE(Part("SDK_REWARD_POPUP/sunburst").ActiveSelf());
  ASSERT_TRUE(Part("SDK_REWARD_POPUP/btnClaim").ActiveSelf());

  TraceCapture trace;
  scene.Step(2);
  Part("SDK_REWARD_POPUP/btnClaim").GetComponent<engine::Button>()->Click();
  EXPECT_EQ(Happenings(trace), (std::vector<std::string>{"sound GetReward", "sound Button",
                                                         "bus FINISHED_DAILY_REWARD " + std::to_string(amount),
                                                         "bus ANALYTIS_RECORD s_reward_claim"}));
  EXPECT_FALSE(Part("SDK_REWARD_POPUP").ActiveSelf());
}

TEST_F(DailyRewardTest, TheCountdownShowsHoursMinutesAndSecondsOfTheDayEveryFrame) {
  struct Case {
    std::chrono::nanoseconds left;
    bool english;
    std::string text;
  } cases[] = {
      {5h + 3min + 7s, false, "ĐỢI 05:03:07"},
      {5h + 3min + 7s + 900ms, true, "REWARD IN 05:03:07"},
      {26h, false, "ĐỢI 02:00:00"},
      {59s, true, "REWARD IN 00:00:59"},
  };
  // Hours wrap at a full day, so 26 hours read as 02:00:00. Fractions are cut off, so 7.9 seconds
  // show as 07.
  for (const Case& c : cases) EXPECT_EQ(DailyReward::CountdownText(c.left, c.english), c.text);

  Store(clock.Now() + 5h + 3min + 7s);
  // A flag of 1 means the bonus video has been used, so the popup shows the countdown and does not
  // offer the video.
  Preferences().SetInt(SConstant::PLAY_PREF_DAILY_TIME_VIDEO_ADS, 1);
  Open();
  engine::Label& label = Label("pContainer/pDaily/lblDaily");
  EXPECT_EQ(label.Text(), "ĐỢI 05:03:07");
  EXPECT_TRUE(Part("pContainer/pDaily").ActiveSelf());
  EXPECT_FALSE(Part("pContainer/pVideoAds").ActiveSelf());
  clock.Advance(1s);
  scene.Step();
  EXPECT_EQ(label.Text(), "ĐỢI 05:03:06");
}

TEST_F(DailyRewardTest, WaitingWithoutTheBonusOffersTheVideoAndTheDailyPanelComesBackWhenDue) {
  Store(clock.Now() + 2h);
  Open();
  EXPECT_TRUE(Part("pContainer/pVideoAds").ActiveSelf());
  EXPECT_TRUE(Part("pContainer/pVideoAds/btnVideo").ActiveSelf());
  EXPECT_FALSE(Part("pContainer/pDaily").ActiveSelf());
  // The label must not begin with the countdown's first word. Its panel is hidden as long as the
  // video is on offer.
  EXPECT_NE(Label("pContainer/pDaily/lblDaily").Text().rfind("ĐỢI", 0), 0u) << "no countdown before the bonus";

  clock.Advance(2h);
  scene.Step();
  EXPECT_TRUE(Part("pContainer/pDaily").ActiveSelf()) << "by itself, without a button";
  EXPECT_FALSE(Part("pContainer/pVideoAds").ActiveSelf());
}

TEST_F(DailyRewardTest, WithoutAVideoTheBonusToastsAndAVideoRewardLeavesTheMomentAlone) {
  Store(clock.Now() + 2h);
  Open();
  TraceCapture trace;
  Click("pContainer/pVideoAds/btnVideo");
  // A press that finds no video must not use up the bonus, so the flag stays unset.
  EXPECT_EQ(Preferences().GetInt(SConstant::PLAY_PREF_DAILY_TIME_VIDEO_ADS, 0), 0);
  ASSERT_NE(scene.ToastLabel(), nullptr);
  EXPECT_EQ(scene.ToastLabel()->Text(), "Quảng cáo vẫn chưa được tải.");

  const std::string stored = Stored();
  // The popup opens the reveal only if the code names the daily reward and the payload is true.
  // Each of the first two broadcasts breaks one of these conditions, and the third meets both.
  Pelikit::SAdsManager::Instance()->RewardCode = "ADS_CODE_REVIVE";
  Pelikit::SListenerManager::Instance()->Broadcast(Pelikit::SListenType::ADS_VIDEO_REWARDED, true);
  EXPECT_FALSE(Part("SDK_REWARD_POPUP").ActiveSelf()) << "another feature's video";
  Pelikit::SAdsManager::Instance()->RewardCode = std::string(SConstant::VIDEO_REWARDED_CODE_DAILY);
  Pelikit::SListenerManager::Instance()->Broadcast(Pelikit::SListenType::ADS_VIDEO_REWARDED, false);
  EXPECT_FALSE(Part("SDK_REWARD_POPUP").ActiveSelf()) << "not earned";
  Pelikit::SListenerManager::Instance()->Broadcast(Pelikit::SListenType::ADS_VIDEO_REWARDED, true);
  EXPECT_TRUE(Part("SDK_REWARD_POPUP").ActiveSelf());
  // Only the daily claim moves the stored moment. A bonus from a video leaves the two hours
  // running and is recorded under a different analytics name.
  EXPECT_EQ(Stored(), stored);
  EXPECT_EQ(Happenings(trace).back(), "bus ANALYTIS_RECORD s_reward_show");
}

TEST_F(DailyRewardTest, AmountsCoverTwentyToFiftyBothIncluded) {
  DailyReward& daily = Open();
  std::set<int> drawn;
  for (int i = 0; i < 3000; ++i) drawn.insert(daily.GetRandomReward());
  EXPECT_EQ(*drawn.begin(), 20);
  EXPECT_EQ(*drawn.rbegin(), 50);
  // From 20 to 50 inclusive there are 31 values. With 3000 even draws, the chance of missing one
  // is practically nil.
  EXPECT_EQ(drawn.size(), 31u);
}

// Moments of the stored form reach about 292 years either side of 1970: two of them can be
// further apart than a span in nanoseconds holds.
TEST_F(DailyRewardTest, AMomentCenturiesFromTheClockStaysOnItsSide) {
  DailyReward& daily = Open();
  const std::chrono::system_clock::time_point epoch;
  // 290 years of 365 days stay just inside what a single moment can hold, on either side of 1970.
  const std::chrono::hours centuries(24 * 365 * 290);
  Store(epoch - centuries);
  EXPECT_TRUE(daily.CanRewardNow()) << "long due";
  Store(epoch + centuries);
  // The clock goes back by the same span, which puts it centuries before the stored moment.
  clock.Advance(-std::chrono::duration_cast<std::chrono::seconds>(centuries));
  EXPECT_FALSE(daily.CanRewardNow()) << "far ahead";
  // The remaining time has to stay positive. A difference that wrapped round would turn negative
  // and make the reward look due.
  EXPECT_GT(daily.TimeUntilReward().count(), 0);
}

TEST_F(DailyRewardTest, AnUnreadableStoredMomentCountsAsDue) {
  // The text "-1x" begins like a valid number, so it covers a reading that stops at the first
  // wrong character.
  for (const char* text : {"", "  ", "abc", "123", "-1x"}) {
    Preferences().SetText(SConstant::PLAY_PREF_DAILY_TIME, text);
    EXPECT_TRUE(DailyReward::IsRewardDue(scene.World())) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace kittest
