// The game's event hub: handler lists in order of subscription, replaced whole on every
// change, so a broadcast runs on the list it began with, and changes made from several
// threads at once are all kept.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/EventManager.h"
#include "game/GameEvent.h"

namespace {

// Owns the function-object handlers of a test.
class Owner : public engine::Object {};

// A receiver that notes its calls in a shared log.
class Probe : public engine::Object {
 public:
  // The log is held by reference, so several probes write into one list and the order of calls
  // across receivers can be compared. The log must outlive its probes.
  Probe(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
  void Hit() { log.push_back(name); }
  // The star tells this operation from Hit on the same receiver.
  void Other() { log.push_back(name + "*"); }

 private:
  std::vector<std::string>& log;
  std::string name;
};

TEST(GameEvent, ABroadcastWithoutHandlersDoesNothing) {
  GameEvent event;
  EXPECT_NO_THROW(event.Broadcast());
  EXPECT_EQ(event.Count(), 0u);
}

TEST(GameEvent, HandlersRunInOrderAndUnsubscribingRemovesTheLastEqualOne) {
  std::vector<std::string> log;
  Probe a(log, "a"), b(log, "b");
  GameEvent event;
  event.Subscribe({&a, &Probe::Hit});
  event.Subscribe({&b, &Probe::Hit});
  event.Subscribe({&a, &Probe::Hit});
  event.Subscribe({&a, &Probe::Other});
  event.Broadcast();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a", "a*"}));

  // A handler made anew names the same receiver and operation: the later copy goes.
  log.clear();
  // The list is a, b, a, a*. Removing the later a leaves a, b, a*; removing the first would leave
  // b, a, a*, so the order shows which copy went.
  event.Unsubscribe({&a, &Probe::Hit});
  event.Broadcast();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a*"}));

  // Not subscribed: nothing changes.
  log.clear();
  // b is subscribed, but with Hit: a match needs both the receiver and the operation.
  event.Unsubscribe({&b, &Probe::Other});
  event.Broadcast();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a*"}));
}

TEST(GameEvent, ChangesDuringABroadcastTakeEffectFromTheNextOne) {
  std::vector<std::string> log;
  Probe late(log, "late"), first(log, "first");
  GameEvent event;
  const Owner owner;
  // Subscribed first, so it changes the list while first is still waiting for its turn. The
  // running broadcast must still call first and must not call late.
  event.Subscribe({&owner, [&] {
                     log.push_back("changer");
                     event.Subscribe({&late, &Probe::Hit});
                     event.Unsubscribe({&first, &Probe::Hit});
                   }});
  event.Subscribe({&first, &Probe::Hit});
  event.Broadcast();
  EXPECT_EQ(log, (std::vector<std::string>{"changer", "first"}));
  // The changer and late: one handler was added and one removed.
  EXPECT_EQ(event.Count(), 2u);
}

TEST(GameEvent, AFailingHandlerEndsTheBroadcastAndReachesTheSender) {
  std::vector<std::string> log;
  Probe after(log, "after");
  const Owner owner;
  GameEvent event;
  event.Subscribe({&owner, [] { throw std::runtime_error("handler failed"); }});
  // Placed behind the failing handler, so an empty log proves that the broadcast stopped at the
  // exception.
  event.Subscribe({&after, &Probe::Hit});
  EXPECT_THROW(event.Broadcast(), std::runtime_error);
  EXPECT_TRUE(log.empty());
}

TEST(GameEvent, AHandlerWhoseReceiverIsGoneIsPassedOver) {
  std::vector<std::string> log;
  Probe kept(log, "kept");
  GameEvent event;
  {
    // Destroyed at the end of this block without unsubscribing, so the event still holds a handler
    // for it when the broadcast runs.
    Probe gone(log, "gone");
    event.Subscribe({&gone, &Probe::Hit});
  }
  event.Subscribe({&kept, &Probe::Hit});
  event.Broadcast();
  EXPECT_EQ(log, (std::vector<std::string>{"kept"}));
}

TEST(GameEvent, ConcurrentSubscribersLoseNothing) {
  constexpr int kThreads = 8;
  constexpr int kEach = 200;
  std::vector<std::string> log;
  std::vector<std::unique_ptr<Probe>> probes;
  for (int i = 0; i < kThreads; ++i) probes.push_back(std::make_unique<Probe>(log, std::to_string(i)));
  GameEvent event;
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    // The probe's pointer is copied into the capture, since i changes while the threads run. Each
    // thread adds and removes only its own probe's handlers, and nothing is broadcast, so the
    // shared log is not written.
    threads.emplace_back([&event, probe = probes[i].get()] {
      for (int n = 0; n < kEach; ++n) event.Subscribe({probe, &Probe::Hit});
      // Removes half of what this thread added: 200 less 100 leaves 100 per thread, 800 for all
      // eight. An update lost between threads would change that total.
      for (int n = 0; n < kEach / 2; ++n) event.Unsubscribe({probe, &Probe::Hit});
    });
  }
  // Count is read only after every thread has ended, so no change is still under way.
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(event.Count(), static_cast<std::size_t>(kThreads * kEach / 2));
}

TEST(EventManager, EachEventReachesOnlyItsOwnHandlers) {
  std::vector<std::string> log;
  Probe play(log, "play"), countdown(log, "countdown");
  // Made before the world, so it is destroyed after the world and the hub in it.
  gametest::GameReset reset;
  engine::World world;
  EventManager& hub = *world.CreateObject("hub")->AddComponent<EventManager>();
  hub.OnOutOfTime.Subscribe({&play, &Probe::Hit});
  hub.OnResumeCountdown.Subscribe({&countdown, &Probe::Hit});
  hub.BroadcastOutOfTime();
  // The whole log is compared after each broadcast, so a call to the other event's handler would
  // show as an extra entry.
  EXPECT_EQ(log, (std::vector<std::string>{"play"}));
  hub.BroadcastResumeCountdown();
  EXPECT_EQ(log, (std::vector<std::string>{"play", "countdown"}));
}

}  // namespace
