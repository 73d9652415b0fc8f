/*
 * Steps a World by hand, 1/60 s at a time, and checks on which frame its coroutine routines resume
 * and what stops, frees or survives them. A routine runs inside StartRoutine up to its first wait;
 * later parts run during World::Step. The test coroutines report through references to locals of
 * the test body, so those locals must stay alive as long as the routine can still run. Frame
 * numbers come from the world's frameCount, and Routines().Count() shows whether a finished or
 * stopped routine has really gone. The last test checks the seeded random source instead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

// 1/60 has no exact binary form, so sixty of these need not add up to exactly 1.0; the tests still
// demand the exact frame.
constexpr double kFrame = 1.0 / 60.0;

// A component that only hosts routines.
class Host : public Component {};

// Runs frames until `done` or the limit; returns the number of the frame on which `done` turned true.
template <class Done>
std::uint64_t FrameWhen(World& world, Done done, int limit = 1000) {
  // The condition is checked before each step, so one that already holds runs no frame at all.
  for (int i = 0; i < limit && !done(); ++i) world.Step(kFrame);
  // Zero also stands for the limit being reached, which keeps a routine that never resumes from
  // hanging the test.
  return done() ? world.GetTime().frameCount : 0;
}

// A coroutine keeps reference parameters as references, so `frame` and `world` must outlive the
// wait.
Routine WaitThenMark(double seconds, std::uint64_t& frame, const World& world) {
  co_await WaitSeconds{seconds};
  frame = world.GetTime().frameCount;
}

TEST(Routines, SecondsOfGameTimeEndOnTheExactFrame) {
  struct Case {
    double seconds;
    std::uint64_t frame;
  };
  // At 60 frames a second, 2.5 s is 2.5 × 60 = 150 frames. A wait of zero still ends on frame 1,
  // like a wait of one frame, and not inside StartRoutine.
  for (const Case c : {Case{1.0, 60}, Case{4.0, 240}, Case{2.5, 150}, Case{0.0, 1}, Case{kFrame, 1}}) {
    World world(1);
    Host* host = world.CreateObject("host")->AddComponent<Host>();
    std::uint64_t frame = 0;
    host->StartRoutine(WaitThenMark(c.seconds, frame, world));
    FrameWhen(world, [&] { return frame != 0; });
    EXPECT_EQ(frame, c.frame) << c.seconds << " s";
  }
}

TEST(Routines, DelayToHandleFiresOnceOnItsFrameAndNotAfterDeactivation) {
  World world(1);
  GameObject* object = world.CreateObject("host");
  Host* host = object->AddComponent<Host>();
  int calls = 0;
  std::uint64_t frame = 0;
  host->DelayToHandle(1.0, [&] {
    ++calls;
    frame = world.GetTime().frameCount;
  });
  // Twice the delay, so a callback that repeated would be counted a second time at frame 120.
  for (int i = 0; i < 120; ++i) world.Step(kFrame);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(frame, 60u);

  bool fired = false;
  host->DelayToHandle(0.5, [&] { fired = true; });
  // One step leaves the 0.5 s wait pending, with about 29 frames to go. The object is then
  // switched off and on with no step between, and the 60 frames that follow would be ample for a
  // wait that had survived.
  world.Step(kFrame);
  object->SetActive(false);
  object->SetActive(true);
  for (int i = 0; i < 60; ++i) world.Step(kFrame);
  EXPECT_FALSE(fired) << "deactivation drops the wait for good";
  EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST(Routines, DestroyingTheObjectDropsItsRoutines) {
  World world(1);
  GameObject* object = world.CreateObject("host");
  bool fired = false;
  object->AddComponent<Host>()->DelayToHandle(0.1, [&] { fired = true; });
  world.Destroy(object);
  // The delay is 6 frames long, so 30 frames would show a callback that outlived its object.
  for (int i = 0; i < 30; ++i) world.Step(kFrame);
  EXPECT_FALSE(fired);
  EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST(Routines, StartOnInactiveObjectIsRefused) {
  World world(1);
  testing_support::LogCapture log;
  GameObject* object = world.CreateObject("host");
  Host* host = object->AddComponent<Host>();
  object->SetActive(false);
  // Id 0 means that no routine was started; the refusal is also logged once as a warning.
  EXPECT_EQ(host->DelayToHandle(0.1, [] {}), 0u);
  EXPECT_EQ(log.Count(LogLevel::Warning, "inactive"), 1);
}

Routine Phases(std::vector<std::string>& seen) {
  seen.push_back("begin");
  co_await NextFrame{};
  seen.push_back("next");
  co_await EndOfFrame{};
  seen.push_back("end");
}

class DrawProbe : public Component {
 public:
  explicit DrawProbe(std::vector<std::string>& seen) : seen(seen) {}

 protected:
  void Update() override { seen.push_back("update"); }

 private:
  std::vector<std::string>& seen;
};

TEST(Routines, NextFrameAndEndOfFrameKeepTheirPlaceInTheFrame) {
  // Declared before the world so that it is destroyed after it: the probe and the draw hook both
  // hold references to it.
  std::vector<std::string> seen;
  World world(1);
  world.AddFrameHook(FramePhase::Draw, [&] { seen.push_back("draw"); });
  GameObject* object = world.CreateObject("host");
  object->AddComponent<DrawProbe>(seen);
  Host* host = object->AddComponent<Host>();
  host->StartRoutine(Phases(seen));
  world.Step(kFrame);
  world.Step(kFrame);
  // "begin" is there before any step. Frame 1 then gives update, next, draw, end: NextFrame
  // resumes after Update and before Draw, EndOfFrame after Draw. Frame 2 has only update and draw,
  // since the routine is over.
  EXPECT_EQ(seen, (std::vector<std::string>{"begin", "update", "next", "draw", "end", "update", "draw"}));
}

struct Request {
  bool done = false;
  bool IsDone() const { return done; }
};

Routine AwaitRequest(const Request& request, bool& resumed) {
  co_await request;
  resumed = true;
}

Routine AwaitCondition(const int& value, bool& resumed) {
  // The lambda captures by reference because the test changes the value after the start; a copy
  // would stay 0 and the wait would never end.
  co_await WaitUntil{[&value] { return value >= 3; }};
  resumed = true;
}

TEST(Routines, PendingRequestsAndConditionsResumeOnceTrue) {
  World world(1);
  Host* host = world.CreateObject("host")->AddComponent<Host>();
  Request request;
  int value = 0;
  bool requestSeen = false, conditionSeen = false;
  host->StartRoutine(AwaitRequest(request, requestSeen));
  host->StartRoutine(AwaitCondition(value, conditionSeen));
  for (int i = 0; i < 5; ++i) world.Step(kFrame);
  EXPECT_FALSE(requestSeen || conditionSeen);
  request.done = true;
  value = 3;
  world.Step(kFrame);
  EXPECT_TRUE(requestSeen);
  EXPECT_TRUE(conditionSeen);
}

// Stopping does not unwind the running body: it goes on to its next co_await and is not resumed
// from there, so `steps` ends at 2.
Routine StopsItself(Host& host, int& steps) {
  ++steps;
  co_await NextFrame{};
  ++steps;
  host.StopAllRoutines();
  co_await NextFrame{};
  ++steps;
}

Routine Fails() {
  // Waiting first makes the exception come out during World::Step and not inside the StartRoutine
  // call.
  co_await NextFrame{};
  throw std::runtime_error("routine broke");
}

TEST(Routines, StoppingFromInsideAndFailuresEndOnlyThatRoutine) {
  World world(1);
  testing_support::LogCapture log;
  Host* host = world.CreateObject("host")->AddComponent<Host>();
  Host* other = world.CreateObject("other")->AddComponent<Host>();
  int steps = 0;
  host->StartRoutine(StopsItself(*host, steps));
  other->StartRoutine(Fails());
  bool survivor = false;
  // Shares its component with the failing routine and is due on frame 6, well after the failure on
  // frame 1, so it shows that the failure spares its neighbours.
  other->DelayToHandle(0.1, [&] { survivor = true; });
  for (int i = 0; i < 10; ++i) world.Step(kFrame);
  EXPECT_EQ(steps, 2);
  EXPECT_TRUE(survivor);
  EXPECT_EQ(log.Count(LogLevel::Error, "routine of"), 1);
  EXPECT_EQ(world.Routines().Count(), 0u);
}

Routine CountFrames(int& frames) {
  for (;;) {
    co_await NextFrame{};
    ++frames;
  }
}

Routine StartsAnotherFirst(Host& host, RoutineId& inner, int& innerFrames, int& frames) {
  // Runs before the outer routine's first wait, so this StartRoutine call is nested inside the one
  // that starts the outer routine. Each call must still return its own id.
  inner = host.StartRoutine(CountFrames(innerFrames));
  for (;;) {
    co_await NextFrame{};
    ++frames;
  }
}

TEST(Routines, StartRoutineAnswersTheIdOfTheRoutineItStarted) {
  World world(1);
  Host* host = world.CreateObject("host")->AddComponent<Host>();
  RoutineId inner = 0;
  int innerFrames = 0, outerFrames = 0;
  const RoutineId outer = host->StartRoutine(StartsAnotherFirst(*host, inner, innerFrames, outerFrames));
  ASSERT_NE(outer, 0u);
  ASSERT_NE(inner, 0u);
  EXPECT_NE(outer, inner);
  // Both counters reach 1 in this step; after the stop only the inner one moves on to 2.
  world.Step(kFrame);
  host->StopRoutine(outer);
  world.Step(kFrame);
  EXPECT_EQ(outerFrames, 1) << "the outer routine stopped";
  EXPECT_EQ(innerFrames, 2) << "the inner one goes on";
  EXPECT_EQ(world.Routines().Count(), 1u);
}

// `self` is a reference because the id exists only once StartRoutine has returned. The first wait
// makes sure the caller has stored it before it is read here.
Routine StopsItselfById(Host& host, const RoutineId& self, int& steps) {
  co_await NextFrame{};
  ++steps;
  host.StopRoutine(self);
  ++steps;  // a stopped routine runs on to its next wait, which it never leaves
  co_await NextFrame{};
  ++steps;
}

TEST(Routines, StopRoutineEndsOneRoutineAndIgnoresIdsThatAreGone) {
  World world(1);
  Host* host = world.CreateObject("host")->AddComponent<Host>();
  Host* other = world.CreateObject("other")->AddComponent<Host>();
  int steps = 0, kept = 0, stopped = 0;
  RoutineId self = 0;
  self = host->StartRoutine(StopsItselfById(*host, self, steps));
  const RoutineId keptId = host->StartRoutine(CountFrames(kept));
  const RoutineId stoppedId = other->StartRoutine(CountFrames(stopped));
  host->StopRoutine(stoppedId);  // any component may stop a routine by its id
  for (int i = 0; i < 3; ++i) world.Step(kFrame);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(stopped, 0);
  // In turn: the id that means none, a routine that stopped itself, one stopped from outside, and
  // a number never handed out. The remaining counter must go from 3 to 4 in the next step.
  for (const RoutineId gone : {RoutineId{0}, self, stoppedId, RoutineId{9999}}) host->StopRoutine(gone);
  world.Step(kFrame);
  EXPECT_EQ(kept, 4) << "stale and unknown ids stop nothing";
  host->StopRoutine(keptId);
  EXPECT_EQ(world.Routines().Count(), 0u);
}

Routine StepOnce(int& steps) {
  // Counted before the first wait, so even a start that is never stepped would leave a trace.
  ++steps;
  co_await NextFrame{};
}

// Runs `action` when the frame that holds it is freed, as a frame local's destructor may.
struct RunsOnLeave {
  std::function<void()> action;
  ~RunsOnLeave() { action(); }
};

Routine HoldsUntilStopped(std::function<void()> onLeave) {
  // Built in place, with no temporary whose destructor would run the action a second time.
  RunsOnLeave local{std::move(onLeave)};
  for (;;) co_await NextFrame{};
}

TEST(Routines, AFrameLocalMayStartAndStopRoutinesAsItsFrameIsFreed) {
  World world(1);
  Host* host = world.CreateObject("host")->AddComponent<Host>();
  int victimFrames = 0, lateFrames = 0;
  const RoutineId victim = host->StartRoutine(CountFrames(victimFrames));
  const RoutineId starter = host->StartRoutine(HoldsUntilStopped([&] { host->StartRoutine(CountFrames(lateFrames)); }));
  // Freeing one routine's frame here stops another, so the scheduler's list changes while a stop
  // is still being carried out.
  const RoutineId stopper = host->StartRoutine(HoldsUntilStopped([&] { host->StopRoutine(victim); }));
  host->StopRoutine(starter);
  host->StopRoutine(stopper);
  for (int i = 0; i < 2; ++i) world.Step(kFrame);
  // Two counts in two steps mean that the new routine was already waiting before the first step.
  EXPECT_EQ(lateFrames, 2) << "the routine started by a freed frame runs";
  EXPECT_EQ(victimFrames, 0) << "the routine stopped by a freed frame is gone";
  EXPECT_EQ(world.Routines().Count(), 1u);

  // Routines still held when the scheduler goes are freed the same way.
  int orphanSteps = 0;
  {
    RoutineScheduler scheduler(world.GetTime());
    // The action starts a routine on the very scheduler whose destructor is freeing this frame;
    // the start must be refused, not run.
    scheduler.Start(*host, HoldsUntilStopped([&] { scheduler.Start(*host, StepOnce(orphanSteps)); }));
  }
  EXPECT_EQ(orphanSteps, 0) << "nothing starts while the scheduler closes";
}

Routine WaitsOn(std::function<bool()> condition, bool& resumed) {
  co_await WaitUntil{std::move(condition)};
  resumed = true;
}

TEST(Routines, AWaitConditionThatThrowsEndsOnlyItsRoutine) {
  World world(1);
  testing_support::LogCapture log;
  Host* host = world.CreateObject("host")->AddComponent<Host>();
  bool armed = false, resumed = false;
  int frames = 0;
  host->StartRoutine(WaitsOn(
      [&armed]() -> bool {
        if (armed) throw std::runtime_error("condition broke");
        return false;
      },
      resumed));
  host->StartRoutine(CountFrames(frames));
  world.Step(kFrame);
  // The condition is first polled as plainly false, so the throw comes from a later poll inside
  // Step, outside the coroutine's own body.
  armed = true;
  for (int i = 0; i < 3; ++i) EXPECT_NO_THROW(world.Step(kFrame));
  EXPECT_FALSE(resumed);
  EXPECT_EQ(frames, 4) << "the component's other routine goes on";
  // One line over three steps shows that the broken condition is not polled again. The text holds
  // the component's type with its namespaces, so renaming or moving Host changes it.
  EXPECT_EQ(log.Count(LogLevel::Error, "wait condition of engine::(anonymous namespace)::Host on 'host': condition broke"), 1);
  EXPECT_EQ(world.Routines().Count(), 1u);
}

TEST(Routines, TimeScaleSlowsGameTimeWaitsOnly) {
  World world(1);
  // Each step now adds 1/120 s of game time, so one second takes 120 frames scaled and 60
  // unscaled.
  world.SetTimeScale(0.5);
  Host* host = world.CreateObject("host")->AddComponent<Host>();
  std::uint64_t scaled = 0;
  host->StartRoutine(WaitThenMark(1.0, scaled, world));
  std::uint64_t unscaled = 0;
  // Everything is passed as a parameter and nothing captured: the closure dies at the end of this
  // statement, while the coroutine goes on using its parameters.
  host->StartRoutine([](std::uint64_t& frame, const World& w) -> Routine {
    co_await WaitSecondsUnscaled{1.0};
    frame = w.GetTime().frameCount;
  }(unscaled, world));
  // Waits for the slower of the two, so the unscaled mark is already set when both are compared.
  FrameWhen(world, [&] { return scaled != 0; });
  EXPECT_EQ(unscaled, 60u);
  EXPECT_EQ(scaled, 120u);
}

TEST(RandomSource, RangesStayInBoundsAndRepeatWithTheSeed) {
  Random a(42), b(42);
  for (int i = 0; i < 1000; ++i) {
    const int value = a.Range(1, 5);
    EXPECT_GE(value, 1);
    EXPECT_LT(value, 5);
    EXPECT_EQ(value, b.Range(1, 5));
    const float f = a.Range(0.5f, 1.5f);
    EXPECT_GE(f, 0.5f);
    EXPECT_LE(f, 1.5f);
    // The value is not needed, but the draw is: both sources must make the same calls in the same
    // order to stay in step.
    b.Range(0.5f, 1.5f);
  }
  EXPECT_EQ(a.Range(3, 3), 3) << "an empty range gives its lower end";
}

}  // namespace
}  // namespace engine
