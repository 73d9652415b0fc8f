// The play screen as a player meets it, headless, with game time stepped frame by frame:
// the score, the reveal and its timings, the advisory help's unlock, the time-out, the
// keys, and a new game replacing the one in progress.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "PlayTestSupport.h"
#include "engine/core/Delegate.h"
#include "game/EventManager.h"
#include "game/MainScene.h"
#include "support/TraceCapture.h"

namespace {

using namespace gametest;

// The clips the sound channel started, with the frame each started in.
struct Played {
  std::string clip;
  std::uint64_t frame;
};
// Keeps the order of the trace, which FirstAfter relies on to return the earliest match. Keys are
// read with defaults, so an event that lacks one does not throw: it is left out, or gets an empty
// clip or frame 0.
std::vector<Played> SoundsPlayed(const testing_support::TraceCapture& trace) {
  std::vector<Played> played;
  for (const nlohmann::json& event : trace.Lines("sound")) {
    if (event.value("channel", "") == "sound" && event.value("action", "") == "play") {
      played.push_back({event.value("clip", ""), event.value("f", std::uint64_t{0})});
    }
  }
  return played;
}

// The first clip started at or after `frame` whose path contains `part`; none.
std::optional<Played> FirstAfter(const std::vector<Played>& played, std::uint64_t frame, std::string_view part) {
  for (const Played& sound : played) {
    if (sound.frame >= frame && sound.clip.find(part) != std::string::npos) return sound;
  }
  return std::nullopt;
}

std::uint64_t FrameNow(GameRun& run) { return run.World().GetTime().frameCount; }

// The first answer comes with 23 seconds shown and question 2 next: 23 × 2 × 10 = 460. The second
// comes with 20 shown and question 3 next: 20 × 3 × 10 = 600, which is added to make 1060.
TEST(PlayScreen, ScoresTheSecondsShownTimesTheNextQuestionTimesTen) {
  GameRun run;
  run.Play([](GameRun& run) {
    StartFromMenu(run, true);
    EXPECT_EQ(run.Text("lblLevel"), "CÂU: 1");
    EXPECT_EQ(run.Text("lblScore"), "ĐIỂM: 0");
    // Stands ten frames into the second, so the press does not fall on the change to 22.
    WaitUntilShown(run, 23);
    AnswerRight(run);
    EXPECT_EQ(Game().CurLevel, 2);
    EXPECT_EQ(Game().CurScore, 460);
    EXPECT_EQ(run.Text("lblScore"), "ĐIỂM: 460");
    EXPECT_EQ(run.Text("lblLevel"), "CÂU: 2");
    EXPECT_GT(run.Find("timer")->GetComponent<Countdown>()->Delta(), 29.9) << "every question starts at 30 seconds";

    WaitUntilShown(run, 20);
    AnswerRight(run);
    EXPECT_EQ(Game().CurScore, 1060);
    EXPECT_EQ(run.Text("lblScore"), "ĐIỂM: 1060");
  });
}

// From the press to what follows the verdict, frame-exact, with the voice lines at their
// places in the sequence.
struct RevealCase {
  const char* name;
  bool muted;
  bool right;
  // Each is counted from the press and not from the step before, at 60 frames to the second: 240,
  // 420 and 570 are 4, 7 and 9.5 seconds.
  int giveAnswerAt, verdictAt, endAt;  // frames after the press
};

class Reveal : public ::testing::TestWithParam<RevealCase> {};

TEST_P(Reveal, RunsItsStepsOnTheirFrames) {
  const RevealCase& c = GetParam();
  GameRun run;
  run.Play([&c](GameRun& run) {
    StartFromMenu(run, c.muted);
    testing_support::TraceCapture trace;
    // TrueCase runs from 1 to 4, giving 'a' to 'd'. It is read before the press, because after a
    // right answer the question on screen is already the next one when the sounds are checked.
    const std::string trueLetter(1, static_cast<char>('a' + Play(run).CurrentQuestion()->TrueCase - 1));
    const std::string_view pressed = c.right ? RightButton(run) : WrongButton(run);
    // The button names carry their letter at index 3: "btnC" gives 'C' - 'A' = 2 and so 'c', the
    // form used in the clip names.
    const std::string pressedLetter(1, static_cast<char>('a' + (pressed[3] - 'A')));
    const std::uint64_t press = FrameNow(run) + 1;
    run.Click(pressed);
    EXPECT_TRUE(Play(run).IsCheck());
    EXPECT_TRUE(run.IsActive(std::string(pressed) + "/imgOutline")) << "the chosen answer is outlined";

    const std::string right(RightButton(run));
    const int checked = FramesUntil(run, [&run, &right] { return run.IsActive(right + "/imgCheck"); });
    EXPECT_EQ(checked, c.verdictAt) << "the right answer is checked with the verdict";
    // A right answer ends its reveal when IsCheck drops for the next question, a wrong one when
    // the revive panel opens. This count starts at the verdict, so it is added to the first: 420 +
    // 150 = 570 with sound on.
    const int end = FramesUntil(run, [&run, &c] { return c.right ? !Play(run).IsCheck() : run.IsActive("pRevive"); });
    EXPECT_EQ(checked + end, c.endAt);

    // Gives sounds requested by the last step their frame to start in; the announcement of
    // question 2 is looked up below.
    run.Step();
    // A sound requested by a step starts at the kit's next drain, in the following frame;
    // the press is handled before the drain of its own frame.
    const std::vector<Played> played = SoundsPlayed(trace);
    const auto chosen = FirstAfter(played, press, "sound_endanswer_" + pressedLetter);
    const auto give = FirstAfter(played, press, "sound_giveanswer_");
    // The verdict clip carries the letter of the right answer in both outcomes, not that of the
    // button pressed.
    const auto verdict = FirstAfter(played, press, (c.right ? "sound_trueanswer_" : "sound_loseanswer_") + trueLetter);
    ASSERT_TRUE(chosen && give && verdict);
    EXPECT_EQ(chosen->frame, press);
    EXPECT_EQ(give->frame, press + c.giveAnswerAt + 1);
    EXPECT_EQ(verdict->frame, press + c.verdictAt + 1);
    if (c.right) {
      EXPECT_EQ(run.Text("lblLevel"), "CÂU: 2");
      EXPECT_TRUE(FirstAfter(played, press, "sound_ques2"));
    } else {
      EXPECT_TRUE(run.IsActive(right + "/imgCheck")) << "the right answer stays marked after its blink";
    }
  });
}

// Muted, both outcomes keep the same short pace. With sound on they part only after the verdict: a
// right answer moves on 150 frames later, a wrong one reaches the revive panel after 240.
INSTANTIATE_TEST_SUITE_P(Paces, Reveal,
                         ::testing::Values(RevealCase{"MutedRight", true, true, 60, 90, 120},
                                           RevealCase{"MutedWrong", true, false, 60, 90, 120},
                                           RevealCase{"SoundOnRight", false, true, 240, 420, 570},
                                           RevealCase{"SoundOnWrong", false, false, 240, 420, 660}),
                         [](const auto& info) { return std::string(info.param.name); });

// Sound stays on for the long reveal: the presses start about a second after the answer, well
// before its next step at frame 240, and the whole lasts 570 frames.
TEST(PlayScreen, PressesDuringTheRevealChangeNothing) {
  GameRun run;
  run.Play([](GameRun& run) {
    StartFromMenu(run, false);
    const std::string right(RightButton(run));
    const std::string wrong(WrongButton(run));
    run.Click(right);
    run.Wait(1.0);
    for (const std::string_view other :
         {std::string_view(wrong), std::string_view("btnMenu"), std::string_view("btnFilter")}) {
      run.Click(other);
    }
    run.Key("escape");
    run.Key("1");
    EXPECT_FALSE(run.IsActive(wrong + "/imgOutline"));
    EXPECT_FALSE(run.IsActive("pSetting"));
    FramesUntil(run, [&run] { return !Play(run).IsCheck(); });
    EXPECT_EQ(Game().CurLevel, 2) << "the first answer alone was played out";
  });
}

// The advisory help is unlocked, with its sound and wait, after the right answer to
// question 5 and before question 6 is shown; presses during the wait are ignored.
struct UnlockCase {
  const char* name;
  bool muted;
  int waitFrames;
};

class AdvisoryUnlock : public ::testing::TestWithParam<UnlockCase> {};

TEST_P(AdvisoryUnlock, ComesBeforeQuestionSix) {
  const UnlockCase& c = GetParam();
  GameRun run;
  run.Play([&c](GameRun& run) {
    // Both cases play the first four questions muted, which keeps each reveal at 120 frames.
    // Muting only sets the volume to 0, so the clips still start and are traced.
    StartFromMenu(run, true);
    testing_support::TraceCapture trace;
    for (int level = 1; level <= 4; ++level) {
      EXPECT_FALSE(run.IsActive("btnAdvisory")) << "question " << level;
      AnswerRight(run);
    }
    if (!c.muted) AudioManager::Instance()->UnmuteSound(false);
    // Two seconds let the extra line of question 5, due 90 frames after its announcement, start
    // before the answer is pressed.
    run.Step(120);
    const std::string right(RightButton(run));
    run.Click(right);
    // The level turns to 6 before the question is shown, and that moment opens the wait being
    // measured.
    FramesUntil(run, [] { return Game().CurLevel == 6; });
    const std::uint64_t unlockStart = FrameNow(run);
    EXPECT_EQ(Game().CurLevel, 6);
    EXPECT_FALSE(run.IsActive("btnAdvisory"));
    run.Step(10);
    run.Click("btnA");
    run.Key("2");
    const int waited = FramesUntil(run, [&run] { return run.IsActive("btnAdvisory"); });
    // Measured by frame numbers because the ten steps and both presses are part of the wait too.
    // `waited` holds just what was left after them; being above zero, it proves that the presses
    // fell inside the wait.
    EXPECT_EQ(static_cast<int>(FrameNow(run) - unlockStart), c.waitFrames);
    EXPECT_GT(waited, 0);
    EXPECT_EQ(run.Text("lblLevel"), "CÂU: 6");
    EXPECT_FALSE(Play(run).IsCheck());
    for (const std::string_view answer : kAnswerButtons) {
      EXPECT_FALSE(run.IsActive(std::string(answer) + "/imgOutline")) << answer << " was not taken";
    }
    run.Step();

    const std::vector<Played> played = SoundsPlayed(trace);
    const auto tuvan = FirstAfter(played, 0, "sound_tuvan");
    const auto success = FirstAfter(played, 0, "sound_success_reward");
    ASSERT_TRUE(tuvan && success);
    EXPECT_EQ(success->frame - tuvan->frame, static_cast<std::uint64_t>(c.waitFrames));
    // Question 5 has its extra line 1.5 s after its announcement; question 4 had none.
    const auto ques4 = FirstAfter(played, 0, "sound_ques4");
    const auto ques5 = FirstAfter(played, 0, "sound_ques5");
    ASSERT_TRUE(ques4 && ques5);
    // Searched from question 4 on, so an extra line played during question 4 would be found first
    // and miss the expected frame.
    const auto important = FirstAfter(played, ques4->frame, "sound_important");
    ASSERT_TRUE(important);
    EXPECT_EQ(important->frame, ques5->frame + 90);
  });
}

INSTANTIATE_TEST_SUITE_P(Paces, AdvisoryUnlock,
                         ::testing::Values(UnlockCase{"Muted", true, 60}, UnlockCase{"SoundOn", false, 270}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayScreen, TheTimeOutComesOnceTwentyNineSecondsIntoTheCount) {
  GameRun run;
  run.Play([](GameRun& run) {
    StartFromMenu(run, true);
    int outOfTime = 0;
    engine::GameObject& counter = *run.World().CreateObject("counter");
    EventManager::Instance()->OnOutOfTime.Subscribe(engine::Delegate<>(&counter, [&outOfTime] { ++outOfTime; }));
    const int frames = FramesUntil(run, [&run] { return run.IsActive("pRevive"); });
    // The count ticks from the frame of the press that started the game: after 29 s less
    // than a second is left, at its 1741st tick.
    EXPECT_EQ(frames, 29 * 60);
    EXPECT_EQ(outOfTime, 1);
    EXPECT_FALSE(run.IsActive("timer")) << "the countdown goes with its time-out";
    EXPECT_EQ(run.Text("pRevive/imgCard/lblTitle"), "ĐÃ HẾT THỜI GIAN");
    // Runs well past the point, under a second away, where the count would have reached zero, to
    // catch a second event.
    run.Wait(5.0);
    EXPECT_EQ(outOfTime, 1);
  });
}

TEST(PlayScreen, NumberKeysAnswerAndEscapeOpensTheSettings) {
  GameRun run;
  run.Play([](GameRun& run) {
    StartFromMenu(run, true);
    run.Key("escape");
    EXPECT_TRUE(run.IsActive("pSetting"));
    run.Key("escape");
    EXPECT_FALSE(run.IsActive("pSetting")) << "Escape also closes the settings, continuing";
    run.Key("keypad 3");
    EXPECT_TRUE(run.IsActive("btnC/imgOutline"));
    EXPECT_TRUE(Play(run).IsCheck());
  });
}

TEST(PlayScreen, TestKeysAnnounceTheVideosStagesOnTheBus) {
  GameRun run;
  run.Play([](GameRun& run) {
    StartFromMenu(run, true);
    // Opened after the game has started, so that events of the start stay out of the list, which
    // is compared whole and in the order of the keys.
    testing_support::TraceCapture trace;
    for (const char* key : {"a", "b", "c"}) run.Key(key);
    std::vector<std::string> types;
    for (const nlohmann::json& event : trace.Events("bus")) types.push_back(event.value("type", ""));
    EXPECT_EQ(types, (std::vector<std::string>{"ADS_VIDEO_SHOWING", "ADS_VIDEO_SKIPED", "ADS_VIDEO_FINISHED"}));
    EXPECT_FALSE(run.IsActive("pOver"));
    EXPECT_FALSE(Play(run).IsCheck()) << "none of them ends or revives anything";
  });
}

TEST(PlayScreen, ShowingItAgainStartsANewGame) {
  GameRun run;
  run.Play([](GameRun& run) {
    StartFromMenu(run, true);
    // Leaves a score of 25 × 2 × 10 = 500 and level 2 behind, so that the resets checked below
    // have something to clear.
    WaitUntilShown(run, 25);
    AnswerRight(run);
    run.Click("btnFilter");
    ASSERT_EQ(Game().CurLevel, 2);
    // No frame is run between this call and the checks, so level, score, labels and helps have to
    // be reset before it returns.
    run.Scene()->ShowPlayPanel();
    EXPECT_EQ(Game().CurLevel, 1);
    EXPECT_EQ(Game().CurScore, 0);
    EXPECT_EQ(run.Text("lblLevel"), "CÂU: 1");
    EXPECT_EQ(run.Text("lblScore"), "ĐIỂM: 0");
    EXPECT_FALSE(Play(run).IsCheck());
    EXPECT_FALSE(Play(run).IsWatchVideoAds());
    EXPECT_TRUE(Play(run).ListHelped().empty());
  });
}

}  // namespace
