/*
 * Checks in which frame the steps of a sequence run. Tests build a sequence in an AnimWorld, run
 * it at 60 frames a second, then compare the frame numbers noted by callbacks, or the tweened
 * values, with times worked out by hand. Sequences move on as the world runs, so pauses and time
 * scales are set between runs. The last two tests use one huge frame to see whole passes counted
 * instead of run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Tween.h"
#include "AnimTestSupport.h"

namespace engine {
namespace {

using anim_test::AnimWorld;
using anim_test::FrameAction;
using anim_test::kFrame;
using Frames = std::vector<std::uint64_t>;

// A sequence of waits, each followed by a callback, built at frame 0.
struct Timeline {
  const char* name;
  std::vector<double> waits;
  // One frame for each wait, at the running sum of the waits times 60: waits of 4.0 and 3.0 give
  // 240 and 420. The last entry is also the frame the sequence must end in.
  Frames expected;
};

TEST(SequenceTiming, WaitsThenCallbacksFireOnTheExactFrames) {
  const std::vector<Timeline> cases = {
      {"wait 4, callback, wait 3, callback", {4.0, 3.0}, {240, 420}},
      {"reveal, sound on, right answer", {4.0, 3.0, 2.5}, {240, 420, 570}},
      {"reveal, muted", {1.0, 0.5, 0.5}, {60, 90, 120}},
      {"advisors, sound on", {4.0, 1.5, 1.5, 1.5}, {240, 330, 420, 510}},
      {"advisors, muted", {0.5, 1.0, 1.0, 1.0}, {30, 90, 150, 210}},
      {"audience bar, 1 + 3 + 1", {1.0, 3.0, 1.0}, {60, 240, 300}},
      {"ladder steps of 0.15 s", {0.15, 0.15, 0.15, 0.15, 0.15, 0.15}, {9, 18, 27, 36, 45, 54}},
      {"a callback at time 0 runs in the first update", {0.0}, {1}},
  };
  for (const Timeline& c : cases) {
    AnimWorld w;
    Frames fired;
    // Zero means that the on-kill has not run, since the first update is already frame 1.
    std::uint64_t killed = 0;
    Sequence sequence = w.anim.CreateSequence();
    for (double wait : c.waits) sequence.AppendInterval(wait).AppendCallback(w.Mark(fired));
    sequence.OnKill(w.owner, [&] { killed = w.Frame(); });
    EXPECT_TRUE(fired.empty()) << c.name << ": nothing runs before the first update";
    w.Run(700);
    EXPECT_EQ(fired, c.expected) << c.name;
    EXPECT_EQ(killed, c.expected.back()) << c.name << ": it ends with its last step";
  }
}

TEST(SequenceTiming, ClockStartsInTheFrameTheSequenceIsBuilt) {
  // Built between frames (after frame 100), or inside a component's Update of
  // frame 101: four seconds later is frame 340 or 341, as for a timed callback.
  AnimWorld w;
  auto* host = w.world.CreateObject("host")->AddComponent<FrameAction>();
  Frames betweenFrames, inUpdate, delayed;
  w.RunTo(100);
  w.anim.CreateSequence().AppendInterval(4.0).AppendCallback(w.Mark(betweenFrames));
  host->frame = 101;
  host->action = [&] {
    w.anim.CreateSequence().AppendInterval(4.0).AppendCallback(w.Mark(inUpdate));
    host->DelayToHandle(4.0, w.Mark(delayed));
  };
  // Both sequences need 240 updates. The one built between frames gets its first in frame 101 and
  // ends in 340; the one built during 101 starts counting in 102 and ends in 341.
  w.Run(300);
  EXPECT_EQ(betweenFrames, Frames{340});
  EXPECT_EQ(inUpdate, Frames{341});
  EXPECT_EQ(delayed, inUpdate) << "sequences and timed callbacks keep the same time";
}

TEST(SequenceTiming, AppendJoinAndInsertPlaceStepsOnTheTimeLine) {
  AnimWorld w;
  w.anim.SetDefaultEase(Ease::Linear);
  float a = 0, b = 0, c = 0, d = 0;
  Frames cEnded, end, image, label;
  auto tween = [](float& value, double seconds) {
    return Tween::Float(nullptr, [&value] { return value; }, [&value](float v) { value = v; }, 1.0f, seconds);
  };
  Sequence sequence = w.anim.CreateSequence();
  sequence.Append(tween(a, 1.0))                             // 0 .. 1
      .Append(tween(b, 1.0))                                 // 1 .. 2
      .Join(tween(c, 0.5).OnKill(w.Mark(cEnded)))          // with b: 1 .. 1.5
      .Insert(0.25, tween(d, 0.5))                           // 0.25 .. 0.75
      .AppendCallback(w.Mark(end))                           // 2
      .Append(tween(a, 1.5).OnComplete(w.Mark(image)))       // toast: image fade 2 .. 3.5
      .Join(tween(b, 0.9).OnComplete(w.Mark(label)));        // and label fade from the same moment
  // The length is set by the step that ends latest: the image fade from 2 to 3.5, not the label
  // fade joined last, which ends at 2.9.
  EXPECT_DOUBLE_EQ(sequence.Duration(), 3.5);
  w.RunTo(14);
  EXPECT_EQ(d, 0.0f) << "not before its insert time";
  w.RunTo(30);
  EXPECT_FLOAT_EQ(d, 0.5f);
  EXPECT_FLOAT_EQ(a, 0.5f);
  EXPECT_FLOAT_EQ(c, 0.0f) << "the joined tween waits for the step it joins";
  // At 1.25 s both b and c have run for 0.25 s: a quarter of b, but half of the shorter c.
  w.RunTo(75);
  EXPECT_FLOAT_EQ(b, 0.25f);
  EXPECT_FLOAT_EQ(c, 0.5f);
  w.RunTo(240);
  // The on-kill of c runs when that tween ends, at 1.5 s, and does not wait for the sequence to
  // end at 3.5 s.
  EXPECT_EQ(cEnded, Frames{90});
  EXPECT_EQ(end, Frames{120});
  EXPECT_EQ(label, Frames{174});
  EXPECT_EQ(image, Frames{210});
}

TEST(SequenceTiming, LoopsRestartEachPassFromTimeZero) {
  // The right-answer blink: colour, 0.5 s, colour back, 0.2 s, three times in all.
  AnimWorld w;
  Frames on, off, completed, killed;
  w.anim.CreateSequence()
      .AppendCallback(w.Mark(on))
      .AppendInterval(0.5)
      .AppendCallback(w.Mark(off))
      .AppendInterval(0.2)
      .SetLoops(3)
      .OnComplete(w.Mark(completed))
      .OnKill(w.Mark(killed));
  w.Run(300);
  // A pass takes 0.7 s, which is 42 frames. The step at time 0 waits for the first update, frame
  // 1, but later passes start in the frame the previous one ends, 42 and 84. No frame is lost
  // between passes, so the total stays at 126.
  EXPECT_EQ(on, (Frames{1, 42, 84}));
  EXPECT_EQ(off, (Frames{30, 72, 114}));
  EXPECT_EQ(completed, Frames{126}) << "2.1 s";
  EXPECT_EQ(killed, Frames{126});
}

TEST(SequenceTiming, ALoopedTweenReplaysFromItsFirstStartValue) {
  AnimWorld w;
  w.anim.SetDefaultEase(Ease::Linear);
  float value = 2.0f;
  int ends = 0, kills = 0;
  Sequence sequence = w.anim.CreateSequence();
  sequence
      .Append(Tween::Float(nullptr, [&] { return value; }, [&](float v) { value = v; }, 12.0f, 1.0)
                  .OnComplete(w.owner, [&] { ++ends; })
                  .OnKill(w.owner, [&] { ++kills; }))
      .SetLoops(2);
  w.RunTo(30);
  EXPECT_FLOAT_EQ(value, 7.0f);
  // Reading the start value again would find 12 and leave the value there for the whole second
  // pass.
  w.RunTo(90);
  EXPECT_FLOAT_EQ(value, 7.0f) << "the second pass starts again from 2";
  w.RunTo(120);
  EXPECT_EQ(value, 12.0f);
  // The tween's on-complete runs at the end of each pass, its on-kill once, when no pass is left.
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(sequence);
}

TEST(SequenceTiming, ForeverLoopNeverCompletes) {
  // The music rotation: play, 30 s, a 5 s fade, stop, 5 s; for ever.
  AnimWorld w;
  Frames plays, stops;
  bool completed = false, killed = false;
  float volume = 1.0f;
  Sequence rotation = w.anim.CreateSequence();
  rotation.AppendCallback(w.owner, [&] {
            volume = 1.0f;
            plays.push_back(w.Frame());
          })
      .AppendInterval(30.0)
      .Append(Tween::Float(nullptr, [&] { return volume; }, [&](float v) { volume = v; }, 0.0f, 5.0))
      .AppendCallback(w.Mark(stops))
      .AppendInterval(5.0)
      .SetLoops(-1)
      .OnComplete(w.owner, [&] { completed = true; })
      .OnKill(w.owner, [&] { killed = true; });
  w.RunTo(12000);  // 200 s, five passes
  // A pass is 40 s, or 2400 frames, and the fade ends 35 s into it, at 2100. Frame 12000 ends the
  // fifth pass and starts the sixth, hence six plays but five stops.
  EXPECT_EQ(plays, (Frames{1, 2400, 4800, 7200, 9600, 12000}));
  EXPECT_EQ(stops, (Frames{2100, 4500, 6900, 9300, 11700}));
  EXPECT_TRUE(rotation.IsPlaying());
  EXPECT_FALSE(completed);
  EXPECT_FALSE(killed);
  EXPECT_EQ(rotation.CompletedLoops(), 5);
  rotation.Kill();
  // No frame runs after Kill, so the on-kill has to run inside the call.
  EXPECT_TRUE(killed);
  EXPECT_FALSE(completed) << "a kill does not complete";
}

TEST(SequenceTiming, PauseFor100FramesThenResumeContinuesWhereItStood) {
  struct Case {
    const char* name;
    bool byTag;
  };
  for (const Case c : {Case{"by handle", false}, Case{"by tag", true}}) {
    AnimWorld w;
    w.anim.SetDefaultEase(Ease::Linear);
    Frames fired;
    int updates = 0;
    float fill = 1.0f;
    Sequence count = w.anim.CreateSequence();
    count.Append(Tween::Float(nullptr, [&] { return fill; }, [&](float v) { fill = v; }, 0.0f, 6.0))
        .InsertCallback(4.0, w.Mark(fired))
        .OnUpdate(w.owner, [&] { ++updates; })
        .SetId("gauge");
    w.RunTo(60);
    c.byTag ? w.anim.PauseByTag("gauge") : count.Pause();
    const float filled = fill;
    EXPECT_FALSE(count.IsPlaying()) << c.name;
    EXPECT_TRUE(count.IsActive()) << c.name;
    EXPECT_FALSE(w.anim.IsPlaying("gauge")) << c.name;
    EXPECT_TRUE(w.anim.IsRunning("gauge")) << c.name;
    w.Run(100);
    EXPECT_EQ(updates, 60) << c.name << ": no per-update step while paused";
    EXPECT_EQ(fill, filled) << c.name;
    EXPECT_NEAR(count.Elapsed(), 1.0, 1e-9) << c.name;
    c.byTag ? w.anim.ResumeByTag("gauge") : count.Resume();
    // The 60 frames before the pause and these 300 make 360 played frames, exactly the 6 s of the
    // tween. The callback needs 240 of them, and the 100 paused frames move it to 340.
    w.Run(300);
    EXPECT_EQ(fired, Frames{340}) << c.name << ": 4 s of playing time";
    EXPECT_EQ(updates, 360) << c.name;
    EXPECT_EQ(fill, 0.0f) << c.name;
  }
}

TEST(SequenceTiming, UnscaledSequencesIgnoreTheTimeScale) {
  AnimWorld w;
  Frames game, unscaled;
  w.anim.CreateSequence().AppendInterval(1.0).AppendCallback(w.Mark(game));
  w.anim.CreateSequence().AppendInterval(1.0).AppendCallback(w.Mark(unscaled)).SetUpdate(AnimationClock::Unscaled);
  // Set before the first update, so it holds for the whole run: a scaled second takes 120 frames,
  // an unscaled one 60.
  w.world.SetTimeScale(0.5);
  w.Run(150);
  EXPECT_EQ(unscaled, Frames{60});
  EXPECT_EQ(game, Frames{120});
}

TEST(SequenceTiming, AFrameLongerThanManyPassesRunsTwoPassesAndCountsTheRest) {
  // The blink (on, 0.5 s, off, 0.2 s) after ten ordinary frames, then one long frame:
  // the rest of the pass under way and the pass the frame ends in run their steps;
  // the whole passes between are counted, not run, so the frame ends at once.
  struct Case {
    const char* name;
    double pass;
    double frame;
  };
  const std::vector<Case> cases = {
      {"a day", 0.7, 86400.0},
      {"the driver's step 1e9", 0.7, 1e9},
      {"passes of 10 microseconds: the count stops at the largest int", 1e-5, 1e9},
  };
  for (const Case& c : cases) {
    AnimWorld w;
    Frames on, off;
    Sequence blink = w.anim.CreateSequence();
    // Splits the pass in the blink's ratio of 5 to 2, so 0.7 s gives waits of 0.5 and 0.2 s.
    blink.AppendCallback(w.Mark(on)).AppendInterval(c.pass * 5 / 7).AppendCallback(w.Mark(off))
        .AppendInterval(c.pass * 2 / 7).SetLoops(-1);
    w.Run(10);
    on.clear();
    off.clear();
    w.world.Step(c.frame);
    const double total = 10 * kFrame + c.frame;
    const double passes = std::floor(total / c.pass);
    const double most = std::numeric_limits<int>::max();
    // For the day, 86400.17 s over 0.7 s gives 123428 whole passes; one pass either way is allowed
    // for rounding near a pass boundary. Passes of 10 microseconds would number about 1e14, past
    // the largest int, so there the count must equal that limit exactly.
    EXPECT_NEAR(blink.CompletedLoops(), std::min(passes, most), passes < most ? 1.0 : 0.0) << c.name;
    EXPECT_EQ(on, Frames{11}) << c.name << ": once, as the pass the frame ends in starts";
    // The day ends about 0.57 s into its last pass, past the 0.5 s mark, so this step runs there
    // as well as in the pass under way.
    EXPECT_LE(off.size(), 2u) << c.name << ": at most the rest of the pass under way and the last";
    EXPECT_GE(blink.Elapsed(), 0.0) << c.name;
    EXPECT_LT(blink.Elapsed(), c.pass) << c.name;
    EXPECT_TRUE(blink.IsPlaying()) << c.name;
  }
}

TEST(SequenceTiming, ALongFrameEndsACountedLoopOnItsLastPass) {
  AnimWorld w;
  w.anim.SetDefaultEase(Ease::Linear);
  float fill = 0.0f;
  Frames on, completed, killed;
  Sequence three = w.anim.CreateSequence();
  three.AppendCallback(w.Mark(on))
      .Append(Tween::Float(nullptr, [&] { return fill; }, [&](float v) { fill = v; }, 1.0f, 0.5))
      .AppendInterval(0.2)
      .SetLoops(3)
      .OnComplete(w.Mark(completed))
      .OnKill(w.Mark(killed));
  w.Run(6);
  w.world.Step(100.0);
  // Three passes last 2.1 s, so the frame of 100 s covers all that is left; the middle pass is
  // counted without running its steps.
  EXPECT_EQ(on, (Frames{1, 7})) << "the first pass, then the last";
  EXPECT_EQ(fill, 1.0f) << "the last pass ends on the end value";
  EXPECT_EQ(completed, Frames{7});
  EXPECT_EQ(killed, Frames{7});
  EXPECT_FALSE(three);
}

}  // namespace
}  // namespace engine
