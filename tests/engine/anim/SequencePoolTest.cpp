// Sequences kept by value in pools: handles that outlive their sequence or their
// system, slots reused, pools growing under running steps, and the short path of a
// lone tween behaving exactly as the full one.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Tween.h"
#include "support/LogCapture.h"
#include "AnimTestSupport.h"

namespace engine {
namespace {

using anim_test::AnimWorld;
using Frames = std::vector<std::uint64_t>;

TEST(SequencePool, AStaleHandleNeverReachesTheSequenceThatTakesItsSlot) {
  AnimWorld w;
  Sequence old = w.anim.CreateSequence().AppendInterval(1.0).SetId("old");
  const Sequence copy = old;
  old.Kill();
  w.Run(1);  // the ended sequence is freed: its slot goes to the next one built
  Frames fired;
  Sequence next = w.anim.CreateSequence().AppendInterval(0.5).AppendCallback(w.Mark(fired)).SetId("next");
  for (Sequence stale : {old, copy}) {
    EXPECT_FALSE(stale);
    stale.SetId("stolen").SetLoops(-1).AppendInterval(9.0).AppendCallback(w.Mark(fired));
    stale.Pause();
    stale.Kill();
    stale.Complete();
    EXPECT_EQ(stale.Id(), "");
    EXPECT_EQ(stale.Duration(), 0.0);
  }
  EXPECT_EQ(next.Id(), "next");
  EXPECT_DOUBLE_EQ(next.Duration(), 0.5);
  EXPECT_TRUE(next.IsPlaying());
  w.Run(60);
  EXPECT_EQ(fired, Frames{31});
}

TEST(SequencePool, AHandleOutlivesItsAnimationSystem) {
  Sequence kept;
  {
    AnimWorld w;
    kept = w.anim.CreateSequence().AppendInterval(1.0).SetId("kept");
    EXPECT_TRUE(kept);
  }
  EXPECT_FALSE(kept);
  kept.AppendInterval(1.0).SetId("x").Kill();
  EXPECT_EQ(kept.Duration(), 0.0);
  EXPECT_EQ(kept.Id(), "");
}

// Notes a frame in its destructor, through a sequence it builds then.
struct BuildsWhenDestroyed {
  AnimWorld* w = nullptr;
  Frames* fired = nullptr;
  ~BuildsWhenDestroyed() {
    if (w) w->anim.CreateSequence().AppendCallback(w->Mark(*fired));
  }
};

TEST(SequencePool, StepsThatBuildThousandsOfSequencesAndValuesThatBuildOneWhenFreed) {
  AnimWorld w;
  w.anim.SetDefaultEase(Ease::Linear);
  constexpr int kBuilt = 5000;  // several times the pools' first growth
  int ran = 0;
  Frames later, rebuilt;
  float value = 0.0f;
  auto guard = std::make_shared<BuildsWhenDestroyed>();
  guard->w = &w;
  guard->fired = &rebuilt;
  Sequence host = w.anim.CreateSequence();
  host.Append(Tween::Float(nullptr, [&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5)
                  .OnComplete(w.owner, [&] {
                    for (int i = 0; i < kBuilt; ++i) {
                      w.anim.CreateSequence().AppendInterval(0.25).AppendCallback(w.owner, [&ran] { ++ran; });
                    }
                  }))
      .AppendInterval(0.5)
      .AppendCallback(w.Mark(later))
      .AppendCallback(w.owner, [guard] {});
  guard.reset();  // the callback's copy is the last: it goes when the host is freed
  w.Run(30);
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(w.anim.ActiveCount(), static_cast<std::size_t>(kBuilt + 1));
  w.Run(15);
  EXPECT_EQ(ran, kBuilt) << "built in frame 30, 0.25 s later";
  w.Run(20);
  EXPECT_EQ(later, Frames{60}) << "the host goes on after the pools grew under it";
  EXPECT_EQ(rebuilt, Frames{61}) << "built while the host was freed, at the end of frame 60";
  EXPECT_EQ(w.anim.ActiveCount(), 0u);
}

// What a lone tween did, frame by frame: its value, and its callbacks.
struct Trace {
  std::vector<float> values;
  Frames completes, kills, updates;
  int errors = 0;
  bool operator==(const Trace&) const = default;
};

// What a case does to the tween, once a frame from frame 20 on.
using Act = std::function<void(AnimWorld&, Sequence&, GameObject&, Trace&)>;

// A lone linear float tween of 1 s looping twice, acted on at frame 20 and after; with
// `companion`, a callback at time 0 beside it makes it run step by step.
Trace RunLoneTween(const Act& act, bool companion) {
  testing_support::LogCapture log;
  AnimWorld w;
  w.anim.SetDefaultEase(Ease::Linear);
  GameObject* panel = w.world.CreateObject("panel");
  Trace trace;
  float value = 0.0f;
  Sequence s = w.anim.Play(Tween::Float(
      nullptr, [&] { return value; },
      [&](float v) {
        if (v > 0.5f && v < 0.55f && w.Frame() > 80) throw std::runtime_error("bad setter");
        value = v;
      },
      1.0f, 1.0));
  s.SetLoops(2).OnComplete(w.Mark(trace.completes)).OnKill(w.Mark(trace.kills));
  if (companion) s.InsertCallback(0.0, w.owner, [] {});
  for (std::uint64_t frame = 1; frame <= 150; ++frame) {
    w.Run(1);
    if (frame >= 20) act(w, s, *panel, trace);
    trace.values.push_back(value);
  }
  trace.errors = log.Count(LogLevel::Error, "animation tween: bad setter");
  return trace;
}

TEST(SequencePool, ALoneTweenOnItsShortPathDoesWhatTheFullPathDoes) {
  struct Case {
    const char* name;
    Act act;
  };
  const auto at = [](std::uint64_t frame, Act then) {
    return [frame, then](AnimWorld& w, Sequence& s, GameObject& panel, Trace& trace) {
      if (w.Frame() == frame) then(w, s, panel, trace);
    };
  };
  const std::vector<Case> cases = {
      {"left alone (its setter throws once in the second pass)", [](AnimWorld&, Sequence&, GameObject&, Trace&) {}},
      {"paused for 30 frames", [](AnimWorld& w, Sequence& s, GameObject&, Trace&) {
         if (w.Frame() == 20) s.Pause();
         if (w.Frame() == 50) s.Resume();
       }},
      {"paused by tag", [](AnimWorld& w, Sequence& s, GameObject&, Trace&) {
         if (w.Frame() == 20) s.SetId("lone");
         if (w.Frame() == 21) w.anim.PauseByTag("lone");
         if (w.Frame() == 40) w.anim.ResumeByTag("lone");
       }},
      {"killed", at(40, [](AnimWorld&, Sequence& s, GameObject&, Trace&) { s.Kill(); })},
      {"completed", at(40, [](AnimWorld&, Sequence& s, GameObject&, Trace&) { s.Complete(); })},
      {"given a per-update step once running",
       at(20, [](AnimWorld& w, Sequence& s, GameObject&, Trace& trace) { s.OnUpdate(w.Mark(trace.updates)); })},
      {"tied to an object destroyed later", [](AnimWorld& w, Sequence& s, GameObject& panel, Trace&) {
         if (w.Frame() == 20) s.SetTarget(&panel);
         if (w.Frame() == 30) w.world.Destroy(&panel);
       }},
  };
  for (const Case& c : cases) {
    const Trace shortPath = RunLoneTween(c.act, false);
    const Trace fullPath = RunLoneTween(c.act, true);
    EXPECT_EQ(shortPath, fullPath) << c.name;
    EXPECT_NE(shortPath.values[30], shortPath.values[10]) << c.name << ": it moved";
  }
  const Trace alone = RunLoneTween([](AnimWorld&, Sequence&, GameObject&, Trace&) {}, false);
  EXPECT_EQ(alone.errors, 1) << "logged once, then the tween is dropped for the pass";
  EXPECT_EQ(alone.completes, Frames{120});
}

}  // namespace
}  // namespace engine
