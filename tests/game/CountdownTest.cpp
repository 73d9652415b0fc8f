// The per-question clock on its own: its time-out frame, the pause, the blink of the last
// stretch, a stop and a restart, and the resume event it hears only while shown.
#include <gtest/gtest.h>

#include <string>

#include "GameTestSupport.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Countdown.h"
#include "game/EventManager.h"

namespace {

constexpr engine::Color kNormal = engine::colors::kWhite;
constexpr engine::Color kHighlight{1.0f, 0.0f, 0.0f, 1.0f};

// A countdown on its own object, as the play screen holds it, with the time-outs counted.
class Clock {
 public:
  Clock() {
    // Installed before the countdown is added. With a linear ease an animated value moves in step
    // with time, which keeps expected values simple to work out.
    engine::AnimationSystem::Install(world).SetDefaultEase(engine::Ease::Linear);
    engine::GameObject& object = *world.CreateObject("timer");
    label = object.AddComponent<engine::Label>();
    gauge = world.CreateObject("imgCircle", &object)->AddComponent<engine::Image>();
    copy = world.CreateObject("imgChildren0", &object)->AddComponent<engine::Image>();
    // The label, gauge and copy are made first because Setup takes pointers to them.
    countdown = object.AddComponent<Countdown>(Countdown::Setup{label, gauge, {copy}, kNormal, kHighlight});
    // The handler captures this, so it counts into this very Clock, which must stay where it was
    // built.
    EventManager::Instance()->OnOutOfTime.Subscribe({&object, [this] { ++timeOuts; }});
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(gametest::kFrame);
  }
  // Steps until the number shows `seconds`; the frames it took.
  int StepUntilShown(int seconds) {
    int frames = 0;
    // Gives up after 3600 frames, a minute at 60 a second, so a number that never shows fails a
    // later check instead of hanging. If the number already shows, the result is 0.
    while (label->Text() != std::to_string(seconds) && frames < 60 * 60) {
      Step();
      ++frames;
    }
    return frames;
  }
  bool Shown() const { return countdown->GetGameObject().ActiveSelf(); }

  // Declared before world, so it is built first and destroyed last, after the world and its
  // objects are gone.
  gametest::GameReset reset;
  engine::World world{1};
  engine::Label* label = nullptr;
  engine::Image* gauge = nullptr;
  engine::Image* copy = nullptr;
  Countdown* countdown = nullptr;
  int timeOuts = 0;
};

TEST(Countdown, ACountOfThirtyRunsOutOnceAfterTwentyNineSecondsAndHides) {
  Clock clock;
  clock.countdown->StartCount(30.0f);
  EXPECT_EQ(clock.label->Text(), "30");
  clock.Step();
  EXPECT_EQ(clock.label->Text(), "29") << "29 from the first frame on";
  EXPECT_TRUE(clock.Shown());
  // With the step above this makes 1740 frames, or 29 s, which leaves exactly 1 s of the 30.
  clock.Step(29 * 60 - 1);
  EXPECT_EQ(clock.label->Text(), "1");
  EXPECT_EQ(clock.timeOuts, 0) << "one second is still left";
  // Frame 1741 takes the time left below one second, and that is the time-out, not reaching zero.
  clock.Step();
  EXPECT_EQ(clock.timeOuts, 1);
  EXPECT_FALSE(clock.Shown());
  EXPECT_EQ(clock.label->Text(), "1") << "the number is not updated by the time-out";
  EXPECT_NEAR(clock.gauge->FillAmount(), 1.0f / 30.0f, 0.002f);
  EXPECT_EQ(clock.copy->FillAmount(), clock.gauge->FillAmount());
  // Two more seconds show that the time-out is not sent again.
  clock.Step(120);
  EXPECT_EQ(clock.timeOuts, 1);
}

TEST(Countdown, APausedCountHoldsItsNumberAndTheHubsResumeGoesOn) {
  Clock clock;
  clock.countdown->StartCount(30.0f);
  const int toTwelve = clock.StepUntilShown(12);
  clock.countdown->PauseCount();
  const double left = clock.countdown->Delta();
  clock.Step(10 * 60);
  EXPECT_EQ(clock.label->Text(), "12");
  EXPECT_EQ(clock.countdown->Delta(), left) << "no time passes while paused";
  // Resumes through the hub's event, not by calling UnpauseCount, so the countdown's own
  // subscription is tested too.
  EventManager::Instance()->BroadcastResumeCountdown();
  int rest = 0;
  while (clock.timeOuts == 0 && rest < 60 * 60) {
    clock.Step();
    ++rest;
  }
  // 1741 frames is also what an unpaused count of thirty takes; the 600 paused frames are in
  // neither number.
  EXPECT_EQ(toTwelve + rest, 29 * 60 + 1) << "the count went on from where it stood";
}

TEST(Countdown, TheNumberBlinksOnlyInTheLastStretch) {
  Clock clock;
  clock.countdown->StartCount(30.0f);
  while (clock.label->Text() != "10") {
    clock.Step();
    // Checked after the step, so the first frame that shows 10 must still have the normal colour.
    EXPECT_EQ(clock.label->GetColor(), kNormal) << "with " << clock.label->Text() << " left";
  }
  bool highlighted = false, normalAgain = false;
  // 150 frames are 2.5 s, enough for several changes at about half a second each.
  for (int frame = 0; frame < 150; ++frame) {
    clock.Step();
    if (clock.label->GetColor() == kHighlight) highlighted = true;
    // Counts the normal colour only once the highlight was seen; otherwise the colour before the
    // first blink would pass.
    if (highlighted && clock.label->GetColor() == kNormal) normalAgain = true;
  }
  EXPECT_TRUE(highlighted);
  EXPECT_TRUE(normalAgain) << "it changes colour about every half second";
}

TEST(Countdown, AStoppedCountStaysOnScreenWithItsSeconds) {
  Clock clock;
  clock.countdown->StartCount(30.0f);
  clock.StepUntilShown(7);
  clock.countdown->Stop();
  EXPECT_TRUE(clock.Shown());
  EXPECT_EQ(clock.countdown->GetTime(), 7);
  clock.Step(10 * 60);
  EXPECT_EQ(clock.label->Text(), "7");
  EXPECT_EQ(clock.timeOuts, 0);
  // Unlike a paused count, a stopped one must ignore this call; ten more seconds would be enough
  // for the 7 left to run out.
  clock.countdown->UnpauseCount();
  clock.Step(10 * 60);
  EXPECT_EQ(clock.timeOuts, 0) << "a stopped count cannot be resumed";
}

TEST(Countdown, ANewCountReplacesARunningOneAtOnce) {
  Clock clock;
  clock.countdown->StartCount(30.0f);
  clock.Step(20 * 60);
  clock.countdown->StartCount(30.0f);
  EXPECT_EQ(clock.label->Text(), "30");
  EXPECT_EQ(clock.gauge->FillAmount(), 1.0f);
  // The old count had 541 of its 1741 frames to go, so if it were still running it would time out
  // within these 1740.
  clock.Step(29 * 60);
  EXPECT_EQ(clock.timeOuts, 0) << "the old count would have run out 9 s in";
  clock.Step();
  EXPECT_EQ(clock.timeOuts, 1);
}

TEST(Countdown, ItHearsTheResumeEventOnlyWhileShown) {
  Clock clock;
  const GameEvent& resume = EventManager::Instance()->OnResumeCountdown;
  // The countdown listens from its creation, before any StartCount, because its object starts out
  // active.
  EXPECT_EQ(resume.Count(), 1u);
  clock.countdown->StartCount(2.0f);
  // A count of 2 reaches 1 s left at frame 60 and times out on frame 61, which hides the object
  // and drops its subscription.
  clock.Step(61);
  EXPECT_FALSE(clock.Shown());
  EXPECT_EQ(resume.Count(), 0u);
  clock.countdown->StartCount(30.0f);
  clock.Step();
  // Exactly one: showing the object again subscribes it anew, without a duplicate.
  EXPECT_EQ(resume.Count(), 1u);
}

}  // namespace
