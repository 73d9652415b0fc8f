// The advisory-team help, headless: the cards' times with sound on and muted, touches held
// back until the last card has had its moment, continue resuming the countdown, a play-out
// cut short, and the advisors' answers over many seeded uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "PlayTestSupport.h"
#include "engine/ui/PointerInput.h"
#include "game/AdvisoryPanel.h"
#include "support/TraceCapture.h"

namespace {

using namespace gametest;

constexpr const char* kCards[] = {"pAdvisory/imgCard/items0", "pAdvisory/imgCard/items1", "pAdvisory/imgCard/items2"};
constexpr const char* kContinue = "pAdvisory/imgCard/btnPlay";

// Passing true lets the search find the panel while it is inactive, which OpenAdvisory needs
// because it looks the panel up before activating it.
AdvisoryPanel& Advisory(GameRun& run) { return *run.World().FindObjectOfType<AdvisoryPanel>(true); }
// Touches count as held back while the pointer input component is disabled.
bool InputOn(GameRun& run) { return run.World().FindObjectOfType<engine::PointerInput>(true)->IsEnabled(); }

// Opens the panel over the question on screen as the help does: the countdown paused,
// the panel in front, the right answer's index given.
void OpenAdvisory(GameRun& run) {
  run.World().FindObjectOfType<Countdown>(true)->PauseCount();
  engine::GameObject& panel = Advisory(run).GetGameObject();
  panel.SetActive(true);
  panel.SetAsLastSibling();
  // TrueCase counts from 1 and Show takes an index from 0, so a right answer D is 4 there and 3
  // here. A question must be current, as the pointer is dereferenced.
  Advisory(run).Show(std::int32_t{Play(run).CurrentQuestion()->TrueCase - 1});
}

struct CardTimes {
  bool muted;
  int intro, step;  // frames before the first card, and between cards and after the last
};

class AdvisoryTimes : public testing::TestWithParam<CardTimes> {};

TEST_P(AdvisoryTimes, CardsSpeakInTurnAndTouchesReturnAfterTheLast) {
  const CardTimes times = GetParam();
  GameRun run;
  run.Play([&times](GameRun& run) {
    StartFromMenu(run, times.muted);
    run.Step(5);
    OpenAdvisory(run);
    EXPECT_FALSE(InputOn(run));
    // Counts frames from the opening of the panel, so that a delay in one card shows up in the
    // checks of the later ones too.
    int elapsed = 0;
    for (int i = 0; i < 3; ++i) {
      elapsed += FramesUntil(run, [&run, i] { return run.IsActive(kCards[i]); });
      // With sound on the cards are due at frames 240, 330 and 420, and muted at 30, 90 and 150.
      EXPECT_EQ(elapsed, times.intro + i * times.step) << "card " << i;
      EXPECT_FALSE(InputOn(run));
      if (i < 2) {
        EXPECT_FALSE(run.IsActive(kCards[i + 1]));
      }
    }
    // Continue is on screen but cannot be pressed before the last card's pause ends.
    run.Click(kContinue);
    EXPECT_TRUE(run.IsActive("pAdvisory"));
    // The extra 1 is the frame taken by the click above. Touches return one step after the last
    // card: frame 510 with sound on, 210 muted.
    elapsed += 1 + FramesUntil(run, [&run] { return InputOn(run); });
    EXPECT_EQ(elapsed, times.intro + 3 * times.step);
    run.Click(kContinue);
    EXPECT_FALSE(run.IsActive("pAdvisory"));
  });
}

INSTANTIATE_TEST_SUITE_P(SoundOnAndMuted, AdvisoryTimes,
                         testing::Values(CardTimes{false, 240, 90}, CardTimes{true, 30, 60}),
                         [](const auto& info) { return info.param.muted ? "Muted" : "SoundOn"; });

TEST(AdvisoryPanel, OpensFromItsHelpOnQuestionSixWithTheCountdownHeld) {
  GameRun run;
  run.Play([](GameRun& run) {
    StartFromMenu(run, true);
    for (int question = 1; question <= 5; ++question) AnswerRight(run);
    // The help's button must be showing and the check of the last answer over before the countdown
    // is read.
    FramesUntil(run, [&run] { return run.IsActive("btnAdvisory") && !Play(run).IsCheck(); });
    WaitUntilShown(run, 28);
    run.Click("btnAdvisory");
    ASSERT_TRUE(run.IsActive("pAdvisory"));
    FramesUntil(run, [&run] { return InputOn(run); });
    // The same number after all three cards shows that the time they took was not counted.
    EXPECT_EQ(run.Text("lblTime"), "28");
    const std::string right = std::string("ĐÁP ÁN: ") + static_cast<char>('A' + Play(run).CurrentQuestion()->TrueCase - 1);
    int naming = 0;
    // Counts the cards whose title names the right answer. The advisors may disagree, so one is
    // enough.
    for (const char* card : kCards) naming += run.Text(std::string(card) + "/lblTitle") == right ? 1 : 0;
    EXPECT_GE(naming, 1);
    run.Key("return");
    EXPECT_FALSE(run.IsActive("pAdvisory")) << "Enter presses continue";
    // The next number must be 27 and come within 60 frames, so the countdown goes on from 28
    // instead of starting again.
    EXPECT_LE(FramesUntil(run, [&run] { return run.Text("lblTime") == "27"; }), 60);
  });
}

TEST(AdvisoryPanel, ContinueResumesTheCountdownFromTheNumberShown) {
  GameRun run;
  run.Play([](GameRun& run) {
    StartFromMenu(run, true);
    WaitUntilShown(run, 27);
    OpenAdvisory(run);
    // The wait has to outlast the cards, because continue cannot be pressed until touches are
    // back.
    run.Wait(6.0);
    EXPECT_EQ(run.Text("lblTime"), "27") << "the countdown stays paused while the advisors speak";
    run.Click(kContinue);
    EXPECT_FALSE(run.IsActive("pAdvisory"));
    EXPECT_LE(FramesUntil(run, [&run] { return run.Text("lblTime") == "26"; }), 60);
  });
}

TEST(AdvisoryPanel, RightAnswerDIsNamedOnACardWithTheClipOfD) {
  // Made before the run so that it is already capturing when the clips play, and read after the
  // run has ended.
  testing_support::TraceCapture trace;
  GameRun run;
  run.Play([](GameRun& run) {
    StartFromMenu(run, true);
    run.Step(5);
    Advisory(run).GetGameObject().SetActive(true);
    // Index 3 is given whatever the question's own answer is, so the case of D is met on every
    // run.
    Advisory(run).Show(std::int32_t{3});
    FramesUntil(run, [&run] { return InputOn(run); });
    std::vector<std::string> lines;
    // A missing title becomes "none", which fails the comparison below instead of reading an empty
    // optional.
    for (const char* card : kCards) lines.push_back(run.Text(std::string(card) + "/lblTitle").value_or("none"));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "ĐÁP ÁN: D"), lines.end());
  });
  std::vector<std::string> clips;
  for (const auto& event : trace.Lines("sound")) {
    const std::string clip = event.value("clip", "");
    if (clip.starts_with("Audios/sound_tuvan_dapan")) clips.push_back(clip);
  }
  // One clip for each card. The run is muted, so clips are traced even when they are not to be
  // heard.
  ASSERT_EQ(clips.size(), 3u);
  EXPECT_NE(std::find(clips.begin(), clips.end(), "Audios/sound_tuvan_dapand"), clips.end());
}

TEST(AdvisoryPanel, HidingMidwayStopsTheCardsResetsThemAndGivesTouchesBack) {
  GameRun run;
  run.Play([](GameRun& run) {
    StartFromMenu(run, false);
    run.Step(5);
    OpenAdvisory(run);
    // Stops with the first card out and two still to come, so there is a play-out left to cancel.
    FramesUntil(run, [&run] { return run.IsActive(kCards[0]); });
    engine::GameObject& sheet = *Advisory(run).GetGameObject().FindChild("imgCard");
    // Stands in for a card caught in mid-movement; hiding must put it back at 0.
    sheet.FindChild("items0")->GetTransform().localPosition.x = 120.0f;
    Play(run).HideAllPanel();
    EXPECT_FALSE(run.IsActive("pAdvisory"));
    EXPECT_TRUE(InputOn(run)) << "a play-out cut short leaves the UI deaf";
    EXPECT_EQ(sheet.FindChild("items0")->GetTransform().localPosition.x, 0.0f);
    // Long enough for the remaining cards to have appeared had their sequence not been stopped.
    // The check reads each card's own active flag, because under a hidden panel a card left
    // switched on would otherwise go unnoticed.
    run.Wait(5.0);
    for (const char* name : {"items0", "items1", "items2"}) EXPECT_FALSE(sheet.FindChild(name)->ActiveSelf()) << name;
  });
}

TEST(AdvisoryPanel, AnswersAlwaysHoldTheRightOneAndAllThreeInAboutSixteenPercent) {
  GameRun run;
  run.Play([](GameRun& run) {
    constexpr int kUses = 2000;
    constexpr std::int32_t kRight = 2;
    int allThree = 0;
    std::set<std::int32_t> named;
    for (int use = 0; use < kUses; ++use) {
      // Asks for the answers directly, without showing the panel, so thousands of uses need no
      // frames.
      const std::vector<std::int32_t> answers = Advisory(run).GetAnswers(kRight);
      ASSERT_EQ(answers.size(), 3u);
      ASSERT_NE(std::find(answers.begin(), answers.end(), kRight), answers.end());
      if (std::count(answers.begin(), answers.end(), kRight) == 3) ++allThree;
      named.insert(answers.begin(), answers.end());
    }
    // 0.25 × 0.6325 ≈ 0.158; the bounds are more than three standard deviations wide.
    const double share = static_cast<double>(allThree) / kUses;
    // In counts, more than 260 and fewer than 380 of the 2000 uses must be unanimous, where about
    // 316 are expected.
    EXPECT_GT(share, 0.13);
    EXPECT_LT(share, 0.19);
    // Every answer may be named, those a 50:50 removed included.
    EXPECT_EQ(named, (std::set<std::int32_t>{0, 1, 2, 3}));
  });
}

}  // namespace
