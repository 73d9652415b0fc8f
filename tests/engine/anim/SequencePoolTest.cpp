// Sequences kept by value in pools: handles that outlive their sequence or their
// system, slots reused, pools growing under running steps, and the short path of a
// lone tween behaving exactly as the full one.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenTrack.h"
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

// Builds a sequence in its destructor, which notes its frame in `fired` when it runs
// (without `fired`, one that touches nothing but the system); sets `built`.
struct BuildsWhenDestroyed {
  AnimWorld* w = nullptr;
  Frames* fired = nullptr;
  bool* built = nullptr;
  ~BuildsWhenDestroyed() {
    if (!w) return;
    Sequence sequence = w->anim.CreateSequence();
    if (fired) {
      sequence.AppendCallback(w->Mark(*fired));
    } else {
      sequence.AppendInterval(0.5);
    }
    if (built) *built = true;
  }
};

TEST(SequencePool, AHandleOutlivesItsAnimationSystemWhichEndsWithoutRunningAnything) {
  Sequence kept;
  Frames fired;
  bool built = false;
  {
    AnimWorld w;
    auto guard = std::make_shared<BuildsWhenDestroyed>();
    guard->w = &w;
    guard->built = &built;
    kept = w.anim.CreateSequence().AppendInterval(1.0).AppendCallback(w.Mark(fired)).SetId("kept");
    kept.OnKill(w.owner, [guard, &fired] { fired.push_back(0); });
    guard.reset();  // its last copy goes with the system, and builds a sequence then
    w.Run(10);
    EXPECT_TRUE(kept);
  }
  EXPECT_TRUE(fired.empty()) << "no step and no on-kill runs as the system goes";
  EXPECT_TRUE(built) << "a sequence built as the system goes is freed with it";
  EXPECT_FALSE(kept);
  kept.AppendInterval(1.0).SetId("x").Kill();
  EXPECT_EQ(kept.Duration(), 0.0);
  EXPECT_EQ(kept.Id(), "");
}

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

// A track of the caller's own that notes what it is asked to do.
class NotingTrack final : public TweenTrack {
 public:
  explicit NotingTrack(std::vector<std::string>& notes) : notes(notes) {}
  void Begin() override { notes.emplace_back("begin"); }
  void Apply(double t) override { last = t; }
  void Stop() override { notes.emplace_back("stop at " + std::to_string(std::lround(last * 100))); }

 private:
  std::vector<std::string>& notes;
  double last = 0.0;
};

TEST(SequencePool, TweensOfTheKindsOutsideThePoolsRunBesideThem) {
  AnimWorld w;
  w.anim.SetDefaultEase(Ease::Linear);
  std::array<float, 6> wide{};
  std::vector<std::string> notes;
  Frames spanned;
  using Six = std::array<float, 6>;
  Sequence s = w.anim.CreateSequence();
  s.Append(Tween::Floats<6>(nullptr, [&] { return wide; }, [&](const Six& v) { wide = v; }, Six{1, 2, 3, 4, 5, 6}, 1.0))
      .Join(Tween(nullptr, std::make_unique<NotingTrack>(notes), 2.0))
      .Join(Tween(nullptr, nullptr, 1.5).OnComplete(w.Mark(spanned)));  // a tween of nothing: a timed step
  w.Run(30);
  EXPECT_FLOAT_EQ(wide[5], 3.0f);
  w.Run(60);
  EXPECT_EQ(wide, (Six{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(spanned, Frames{90});
  s.Kill();
  EXPECT_EQ(notes, (std::vector<std::string>{"begin", "stop at 75"})) << "a track cut short is told so";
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
