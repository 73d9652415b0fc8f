/*
 * Checks how animation sequences end, and what happens when they are killed, completed, rebuilt,
 * orphaned or made to throw, often from inside their own callbacks. Most tests build a sequence in
 * an AnimWorld, step it in frames of 1/60 s, act on it and count which callbacks ran or note the
 * frame they ran on. Times therefore turn into frame numbers: a callback after 1 s in a sequence
 * built before the first step runs on frame 60, and one built on frame 10 runs on frame 70. The
 * last test runs the same system through App instead of stepping a world by hand.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tween.h"
#include "engine/app/App.h"
#include "support/LogCapture.h"
#include "AnimTestSupport.h"

namespace engine {
namespace {

using anim_test::AnimWorld;
using Frames = std::vector<std::uint64_t>;

TEST(SequenceLifetime, OnKillRunsExactlyOnceHoweverTheSequenceEnds) {
  // A sequence "wait 1 s, callback" tagged "t"; `setup` runs after it is built,
  // `act` after frame 30.
  struct Case {
    const char* name;
    std::function<void(AnimWorld&, Sequence&)> setup;
    std::function<void(AnimWorld&, Sequence&)> act;
    // How often on-complete should run: once when the sequence reaches its end or is completed
    // early, not at all when it is killed.
    int completes;
    bool callbackRuns;
    // Makes on-complete kill the sequence's own tag while it is already ending, which must not
    // bring a second on-kill.
    bool onCompleteKillsTag = false;
  };
  const auto none = [](AnimWorld&, Sequence&) {};
  const std::vector<Case> cases = {
      {"comes to its end", none, none, 1, true},
      {"Kill on the handle", none, [](AnimWorld&, Sequence& s) { s.Kill(); }, 0, false},
      {"KillByTag", none, [](AnimWorld& w, Sequence&) { w.anim.KillByTag("t"); }, 0, false},
      {"KillAll", none, [](AnimWorld& w, Sequence&) { w.anim.KillAll(); }, 0, false},
      {"killed twice", none,
       [](AnimWorld& w, Sequence& s) {
         // Only the first of the three kills finds the sequence, so the other two must not run
         // on-kill again.
         s.Kill();
         w.anim.KillByTag("t");
         w.anim.KillAll();
       },
       0, false},
      {"Complete on the handle", none, [](AnimWorld&, Sequence& s) { s.Complete(); }, 1, true},
      {"CompleteByTag", none, [](AnimWorld& w, Sequence&) { w.anim.CompleteByTag("t"); }, 1, true},
      {"killed by its own per-update step",
       [](AnimWorld& w, Sequence& s) {
         // Kills from inside the sequence's own update on frame 30, halfway through the wait, so
         // the callback due on frame 60 must not run.
         s.OnUpdate(w.owner, [&w] {
           if (w.Frame() == 30) w.anim.KillByTag("t");
         });
       },
       none, 0, false},
      {"its on-complete kills its own tag (a toast hiding itself)", none, none, 1, true, true},
      {"killed while paused", none,
       [](AnimWorld&, Sequence& s) {
         s.Pause();
         s.Kill();
       },
       0, false},
  };
  for (const Case& c : cases) {
    // A new world for each case starts the frame count at 0 and lets ActiveCount speak for this
    // sequence alone.
    AnimWorld w;
    int kills = 0, completes = 0;
    bool callbackRan = false;
    Sequence s = w.anim.CreateSequence();
    s.AppendInterval(1.0).AppendCallback(w.owner, [&] { callbackRan = true; }).SetId("t");
    s.OnComplete(w.owner, [&] {
       ++completes;
       if (c.onCompleteKillsTag) w.anim.KillByTag("t");
     }).OnKill(w.owner, [&] {
      w.anim.KillByTag("t");  // an on-kill that kills again changes nothing,
      ++kills;                // and its closure is still there afterwards
    });
    c.setup(w, s);
    w.Run(30);
    c.act(w, s);
    // 130 frames in all, well past frame 60, so a sequence that survived its kill would show up in
    // the counts.
    w.Run(100);
    EXPECT_EQ(kills, 1) << c.name;
    EXPECT_EQ(completes, c.completes) << c.name;
    EXPECT_EQ(callbackRan, c.callbackRuns) << c.name;
    EXPECT_FALSE(s) << c.name << ": the handle reads as none";
    EXPECT_FALSE(w.anim.IsRunning("t")) << c.name;
    EXPECT_EQ(w.anim.ActiveCount(), 0u) << c.name;
  }
}

TEST(SequenceLifetime, CompleteRunsTheRestInOrderThenOnCompleteThenOnKill) {
  AnimWorld w;
  std::vector<std::string> order;
  float value = 0.0f;
  Sequence s = w.anim.CreateSequence();
  // With endless loops the sequence never reaches an end by itself, so on-complete can only come
  // from the Complete call.
  s.Append(Tween::Float(nullptr, [&] { return value; }, [&](float v) { value = v; }, 10.0f, 3.0))
      .InsertCallback(1.0, w.owner, [&] { order.push_back("at 1"); })
      .InsertCallback(2.0, w.owner, [&] { order.push_back("at 2"); })
      .OnComplete(w.owner, [&] { order.push_back("complete"); })
      .OnKill(w.owner, [&] { order.push_back("kill"); })
      .SetLoops(-1);
  // Half a second in, before either inserted callback is due, so both are still to be run by
  // Complete.
  w.Run(30);
  s.Complete();
  // Complete plays the remaining steps of one pass in time order in spite of the endless loops,
  // and the tween lands on its end value of 10.
  EXPECT_EQ(order, (std::vector<std::string>{"at 1", "at 2", "complete", "kill"}));
  EXPECT_EQ(value, 10.0f);
  EXPECT_FALSE(s);
}

TEST(SequenceLifetime, KillByTagLeavesOtherTagsRunning) {
  AnimWorld w;
  Frames a, b, untagged;
  w.anim.CreateSequence().AppendInterval(1.0).AppendCallback(w.Mark(a)).SetId("a");
  // A second sequence under the same tag, because KillByTag has to stop all that share it.
  w.anim.CreateSequence().AppendInterval(1.0).AppendCallback(w.Mark(a)).SetId("a");
  Sequence keep = w.anim.CreateSequence().AppendInterval(1.0).AppendCallback(w.Mark(b)).SetId("b");
  w.anim.CreateSequence().AppendInterval(1.0).AppendCallback(w.Mark(untagged));
  w.Run(30);
  w.anim.KillByTag("a");
  EXPECT_FALSE(w.anim.IsRunning("a"));
  EXPECT_TRUE(w.anim.IsRunning("b"));
  EXPECT_TRUE(keep.IsPlaying());
  // Runs to frame 90. The killed pair would have marked frame 60, just as the other two do.
  w.Run(60);
  EXPECT_TRUE(a.empty());
  EXPECT_EQ(b, Frames{60});
  EXPECT_EQ(untagged, Frames{60});
}

TEST(SequenceLifetime, KillsActOnTheSequencesThatExistWhenCalled) {
  // Stopping the ladder early starts the help-icon sequence from its on-kill;
  // killing that tag next stops it too. A sequence an on-kill builds under the
  // tag being killed survives that kill.
  AnimWorld w;
  Frames icons, rebuilt;
  w.anim.CreateSequence().AppendInterval(5.0).SetId("ladder").OnKill(w.owner, [&] {
    w.anim.CreateSequence().AppendInterval(1.0).AppendCallback(w.Mark(icons)).SetId("icons");
    w.anim.CreateSequence().AppendInterval(1.0).AppendCallback(w.Mark(rebuilt)).SetId("ladder");
  });
  w.Run(10);
  // This runs the on-kill above before it returns, so both new sequences exist by the next line.
  w.anim.KillByTag("ladder");
  EXPECT_TRUE(w.anim.IsRunning("icons"));
  // The kill covers the sequences present when it was called, so the one built under "ladder"
  // during the call is left running.
  EXPECT_TRUE(w.anim.IsRunning("ladder"));
  w.anim.KillByTag("icons");
  w.Run(100);
  EXPECT_TRUE(icons.empty());
  // Built on frame 10 with a wait of 1 s, which is 60 frames, so it fires on frame 70.
  EXPECT_EQ(rebuilt, Frames{70});
}

TEST(SequenceLifetime, ASequenceKilledFromItsOwnCallbackStopsCleanly) {
  AnimWorld w;
  int kills = 0, completes = 0, updates = 0;
  bool later = false, sameTime = false;
  Frames successor;
  Sequence s = w.anim.CreateSequence();
  s.AppendInterval(0.5)
      .AppendCallback(w.owner, [&] {
        // Runs on frame 30. The steps after it, even the one due at the same moment, must not run.
        s.Kill();
        // Building from inside a step is safe too; the new one starts in this update.
        w.anim.CreateSequence().AppendCallback(w.Mark(successor));
      })
      .AppendCallback(w.owner, [&] { sameTime = true; })
      .AppendInterval(0.5)
      .AppendCallback(w.owner, [&] { later = true; })
      .OnUpdate(w.owner, [&] { ++updates; })
      .OnComplete(w.owner, [&] { ++completes; })
      .OnKill(w.owner, [&] { ++kills; });
  w.Run(120);
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(completes, 0);
  EXPECT_FALSE(sameTime) << "nothing after the killing step runs";
  EXPECT_FALSE(later);
  // The per-update step runs after the callbacks of a frame, so it ran on frames 1 to 29 and not
  // on frame 30, where the callback killed the sequence first.
  EXPECT_EQ(updates, 29) << "no per-update step in the frame it was killed";
  EXPECT_EQ(successor, Frames{30});
  EXPECT_EQ(w.anim.ActiveCount(), 0u);
}

TEST(SequenceLifetime, KillAllFromAStepThenRebuildingUnderTheSameTag) {
  // The correct-answer step: kill all animations, then show the next question.
  AnimWorld w;
  int revealKills = 0, countdownKills = 0;
  Frames next;
  bool skipped = false;
  // With a 30 s wait this cannot end within the 90 frames of the test, so its on-kill can only
  // come from KillAll.
  w.anim.CreateSequence().AppendInterval(30.0).SetId("timer").OnKill(w.owner, [&] { ++countdownKills; });
  w.anim.CreateSequence()
      .SetId("ques")
      .AppendInterval(1.0)
      .AppendCallback(w.owner, [&] {
        // Kills the running sequence too, then builds its successor under the same tag. The kill
        // must reach only the old one, and the successor must start in this same update.
        w.anim.KillAll();
        w.anim.CreateSequence().SetId("ques").AppendCallback(w.Mark(next)).AppendInterval(10.0);
      })
      .AppendCallback(w.owner, [&] { skipped = true; })
      .OnKill(w.owner, [&] { ++revealKills; });
  w.Run(90);
  EXPECT_EQ(revealKills, 1);
  EXPECT_EQ(countdownKills, 1);
  EXPECT_FALSE(skipped);
  EXPECT_EQ(next, Frames{60});
  // The successor waits 10 s after its mark, so at frame 90 it is still playing and is the only
  // one left.
  EXPECT_TRUE(w.anim.IsPlaying("ques"));
  EXPECT_EQ(w.anim.ActiveCount(), 1u);
}

TEST(SequenceLifetime, ATweenOnADestroyedObjectIsDroppedWithoutTouchingIt) {
  AnimWorld w;
  // A linear ease makes the halfway values easy to state: 30 frames are 0.5 s of a 2 s move, a
  // quarter of the way, so x is 25 of 100.
  w.anim.SetDefaultEase(Ease::Linear);
  GameObject* moving = w.world.CreateObject("moving");
  int writes = 0;
  Frames after;
  Sequence s = w.anim.CreateSequence();
  // Joined to run alongside the move. Its setter counts writes, which shows the exact frame at
  // which a tween on this object stops.
  s.Append(TransformTweens::MoveLocalX(*moving, 100.0f, 2.0))
      .Join(Tween::Float(moving, [] { return 0.0f; }, [&](float) { ++writes; }, 1.0f, 2.0))
      .AppendCallback(w.Mark(after));
  w.Run(30);
  EXPECT_NEAR(moving->GetTransform().localPosition.x, 25.0f, 1e-3);
  w.world.Destroy(moving);  // gone at the end of the next frame
  w.Run(200);
  // One write for each of frames 1 to 31. The object still exists during frame 31 and goes at its
  // end, so the tween gets one last write.
  EXPECT_EQ(writes, 31);
  // The dropped tweens keep their place in time: the callback still comes after 2 s, on frame 120.
  EXPECT_EQ(after, Frames{120}) << "the sequence itself goes on";
}

TEST(SequenceLifetime, ASequenceTiedToADestroyedTargetIsDroppedWithoutItsSteps) {
  struct Case {
    const char* name;
    bool component;  // the target is a component destroyed alone
  };
  for (const Case c : {Case{"object", false}, Case{"component", true}}) {
    AnimWorld w;
    GameObject* object = w.world.CreateObject("panel");
    // Serves only as a component to destroy. It has no action set, so its Update does nothing.
    auto* component = object->AddComponent<anim_test::FrameAction>();
    Object* target = c.component ? static_cast<Object*>(component) : object;
    int touches = 0, kills = 0;
    // A tween played alone is tied to its target; so is a sequence given one.
    Sequence alone = w.anim.Play(Tween::Float(target, [] { return 0.0f; }, [&](float) { ++touches; }, 1.0f, 1.0));
    alone.OnKill(w.owner, [&] { ++kills; });
    Sequence tied = w.anim.CreateSequence();
    tied.AppendInterval(0.5).AppendCallback(w.owner, [&] { ++touches; }).SetTarget(target).OnKill(w.owner, [&] { ++kills; });
    w.Run(10);
    // In the component case the object stays alive, so the system has to notice the loss of the
    // component itself.
    c.component ? w.world.Destroy(component) : w.world.Destroy(object);
    // Destruction takes effect at the end of this frame, so the count is taken after it and must
    // not grow from there.
    w.Run(1);
    const int touched = touches;
    w.Run(100);
    // Kills whatever might still be held, so that a sequence merely left idle, not dropped, would
    // give itself away by running on-kill.
    w.anim.KillAll();
    EXPECT_EQ(touches, touched) << c.name;
    EXPECT_EQ(kills, 0) << c.name << ": on-kill would touch the destroyed target";
    EXPECT_FALSE(alone) << c.name;
    EXPECT_FALSE(tied) << c.name;
    EXPECT_EQ(w.anim.ActiveCount(), 0u) << c.name;
  }
}

TEST(SequenceLifetime, ACallbackWhoseOwnerIsGoneIsPassedOverAndTheSequenceGoesOn) {
  AnimWorld w;
  GameObject* panel = w.world.CreateObject("panel");
  std::vector<std::string> gone, kept;
  // Makes a callback that adds a label to the given list. The list is held by reference, so it
  // must outlive the sequences.
  const auto note = [](std::vector<std::string>& into, const char* what) {
    return [&into, what] { into.emplace_back(what); };
  };
  float value = 0.0f;
  const auto tween = [&value](double seconds) {
    // The tween has no target, so destroying the panel cannot drop it; only the callbacks attached
    // to it depend on the panel.
    return Tween::Float(nullptr, [&value] { return value; }, [&value](float v) { value = v; }, 1.0f, seconds);
  };
  // Every kind of callback, once owned by the panel and once by an owner that stays.
  const auto build = [&](Object* owner, std::vector<std::string>& into) {
    w.anim.CreateSequence()
        .AppendInterval(0.5)
        .AppendCallback(owner, note(into, "callback"))
        .InsertCallback(0.6, owner, note(into, "inserted"))
        .Append(tween(0.2).OnComplete(owner, note(into, "tween complete")).OnKill(owner, note(into, "tween kill")))
        .OnComplete(owner, note(into, "complete"))
        .OnKill(owner, note(into, "kill"));
    // 0.1 s is six frames, which gives the six "update" entries expected from the owner that
    // stays.
    w.anim.CreateSequence().AppendInterval(0.1).OnUpdate(owner, note(into, "update"));
  };
  build(panel, gone);
  build(w.owner, kept);
  w.world.Destroy(panel);  // at the end of the first frame
  w.Run(60);
  // The first frame's update runs before the panel goes at the end of that frame. After that its
  // callbacks are passed over.
  EXPECT_EQ(gone, std::vector<std::string>{"update"});
  EXPECT_EQ(kept, (std::vector<std::string>{"update", "update", "update", "update", "update", "update", "callback",
                                            "inserted", "tween complete", "tween kill", "complete", "kill"}));
  EXPECT_EQ(value, 1.0f);
}

TEST(SequenceLifetime, AThrowingStepIsLoggedWithItsTagAndTheSequenceGoesOn) {
  testing_support::LogCapture log;
  AnimWorld w;
  bool next = false;
  int kills = 0;
  w.anim.CreateSequence()
      .SetId("boom")
      .AppendCallback(w.owner, [] { throw std::runtime_error("bad step"); })
      .Append(Tween::Float(nullptr, [] { return 0.0f; }, [](float) { throw std::runtime_error("bad setter"); }, 1.0f,
                           0.5))
      .AppendCallback(w.owner, [&] { next = true; })
      .OnKill(w.owner, [&] {
        // Counted before the throw, so the test can tell that on-kill ran once even though it
        // failed.
        ++kills;
        throw std::runtime_error("bad end");
      });
  w.Run(60);
  EXPECT_TRUE(next);
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "animation callback of sequence 'boom': bad step"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "animation tween of sequence 'boom': bad setter"), 1) << "logged once, then dropped";
  EXPECT_EQ(log.Count(LogLevel::Error, "animation on-kill of sequence 'boom': bad end"), 1);
}

TEST(SequenceLifetime, StepsAreRefusedOnceStartedAndNoneHandlesDoNothing) {
  testing_support::LogCapture log;
  AnimWorld w;
  bool ran = false;
  Sequence s = w.anim.CreateSequence().AppendInterval(1.0).SetId("late");
  // One frame is enough to count as started; from here on the sequence refuses new steps with a
  // warning that names its tag.
  w.Run(1);
  s.AppendCallback(w.owner, [&] { ran = true; });
  EXPECT_EQ(log.Count(LogLevel::Warning, "takes no new steps ('late')"), 1);
  // The refused step must leave the length unchanged.
  EXPECT_DOUBLE_EQ(s.Duration(), 1.0);

  // A default-made handle refers to no sequence. Calls on it can still be chained and have no
  // effect, so callers need not test a handle first.
  Sequence none;
  none.AppendCallback(w.owner, [&] { ran = true; }).SetLoops(-1).Pause();
  none.Kill();
  none.Complete();
  EXPECT_FALSE(none.IsActive());
  EXPECT_EQ(none.Id(), "");
  w.Run(120);
  EXPECT_FALSE(ran);
  EXPECT_EQ(w.anim.ActiveCount(), 0u);
}

TEST(SequenceLifetime, OneAnimationSystemPerWorldAndTheAppInstallsIt) {
  World world(1);
  AnimationSystem& first = AnimationSystem::Install(world);
  // A second Install returns the system already there, so code that is unsure whether the world
  // has one can simply call it.
  EXPECT_EQ(&AnimationSystem::Install(world), &first);
  EXPECT_EQ(&AnimationSystem::Of(world), &first);
  EXPECT_EQ(world.GetService<AnimationSystem>(), &first);
  GameObject* label = world.CreateObject("lblQues");
  // An object's tag is its instance id written as text, which ties a tag to one object rather than
  // to its name.
  EXPECT_EQ(AnimationSystem::TagOf(*label), std::to_string(label->InstanceId()));
}

TEST(SequenceLifetime, TheAppRunsSequencesInItsHeadlessFrames) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "trithuc-anim-app-test";
  // Clears what an interrupted earlier run may have left, so the app starts with empty folders.
  std::filesystem::remove_all(dir);
  AppOptions options;
  options.headless = true;
  options.mute = true;
  options.seed = 1;
  // The run stops after 5 s, which leaves room for the callback due at 4 s.
  options.seconds = 5.0;
  options.dataDir = (dir / "data").string();
  options.cacheDir = (dir / "cache").string();
  AppInfo info;
  info.name = "sequence_test";
  info.folderName = "trithuc-test";
  Frames fired;
  {
    // The inner block destroys the app before its folder is removed below.
    App app(info, options);
    EXPECT_EQ(app.Run([&fired](App& running) {
      World& world = running.GetWorld();
      // ASSERT leaves only this lambda, not the test: on failure the app still runs, and the check
      // on fired then fails as well.
      ASSERT_NE(world.GetService<AnimationSystem>(), nullptr);
      AnimationSystem::Of(world).CreateSequence().AppendInterval(4.0).AppendCallback(
          world.CreateObject("owner"), [&fired, &world] { fired.push_back(world.GetTime().frameCount); });
    }),
              0);
  }
  // The app's headless frames are also 1/60 s long, so 4 s falls on frame 240.
  EXPECT_EQ(fired, Frames{240});
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
