/*
 * Checks the kit manager's main-thread queue: work handed to RunOnMainThread, Enqueue or
 * EnqueueAsync waits until a frame is stepped and then runs in the order it was queued. The
 * fixture steps the world once, so the next Step drains; a test then queues work, steps, and
 * compares what the actions wrote, mostly into `ran`, with the expected order. One test drains a
 * queue of its own by hand to see the counts Drain returns. The harder cases are work that queues
 * more work, an inactive manager, an owner destroyed before the drain, a throwing action, and four
 * threads queuing at once.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "kit/manager/SManager.h"
#include "KitTestSupport.h"

namespace kittest {
namespace {

using Pelikit::SCompletionHandle;
using Pelikit::SManager;

class QueueTest : public ::testing::Test {
 protected:
  QueueTest() {
    // Update (and with it the drain) runs from the frame after the object is made.
    world.Step(kFrame);
  }

  // Members are built in declaration order, so the manager is asked for only once a world exists;
  // destruction runs backwards, so `reset` outlives the world.
  KitReset reset;
  engine::World world{1};
  SManager& manager = *SManager::Instance();
  std::vector<int> ran;
};

TEST_F(QueueTest, WorkQueuedOnTheMainThreadRunsAtTheNextDrainInOrder) {
  manager.RunOnMainThread({&manager, [this] { ran.push_back(1); }});
  manager.RunOnMainThread({&manager, [this] { ran.push_back(2); }});
  EXPECT_TRUE(ran.empty()) << "never inside the call";
  EXPECT_EQ(SManager::QueuedCount(), 2u);
  world.Step(kFrame);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  EXPECT_EQ(SManager::QueuedCount(), 0u);
}

TEST_F(QueueTest, WorkQueuedDuringTheDrainRunsInTheSameDrain) {
  // The action queued from inside goes behind the second one, which is already waiting, hence 1,
  // 2, 3 after a single Step.
  manager.RunOnMainThread({&manager, [this] {
                             ran.push_back(1);
                             manager.RunOnMainThread({&manager, [this] { ran.push_back(3); }});
                           }});
  manager.RunOnMainThread({&manager, [this] { ran.push_back(2); }});
  world.Step(kFrame);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST_F(QueueTest, WorkThatQueuesItselfRunsOncePerPassAndLetsTheFrameEnd) {
  constexpr std::size_t kPasses = Pelikit::SMainThreadQueue::kMaxPasses;
  std::size_t runs = 0;
  // Captures itself by reference in order to queue itself again, so it must be a named function
  // that outlives both Steps.
  std::function<void()> again = [&] {
    // The bound makes the test fail instead of hanging should the drain ever lose its limit on
    // passes.
    if (++runs < 10 * kPasses) manager.RunOnMainThread({&manager, again});
  };
  manager.RunOnMainThread({&manager, again});
  manager.RunOnMainThread({&manager, [this] { ran.push_back(1); }});
  world.Step(kFrame);
  // The first pass runs `again` and the push of 1; each later pass finds only the `again` queued
  // by the pass before. That gives kPasses runs, and the copy queued by the last one is the single
  // item left.
  EXPECT_EQ(runs, kPasses) << "each pass runs what the pass before it queued, and no more passes";
  EXPECT_EQ(ran, (std::vector<int>{1}));
  EXPECT_EQ(SManager::QueuedCount(), 1u) << "the rest waits for the next frame";
  world.Step(kFrame);
  EXPECT_EQ(runs, 2 * kPasses);
}

TEST_F(QueueTest, WorkLeftWhileTheManagerIsInactiveWaitsForItAndIsLogged) {
  LogLines log;
  // A queue of the test's own, not the manager's: no Step is involved, so the result of each Drain
  // can be checked directly.
  Pelikit::SMainThreadQueue queue;
  queue.Enqueue(SManager::ActionWrapper({&manager, [this] { ran.push_back(1); }}));
  queue.Enqueue(SManager::ActionWrapper({&manager, [this] { ran.push_back(2); }}));
  manager.GetGameObject().SetActive(false);
  EXPECT_EQ(queue.Drain(manager), 0u) << "nothing could start";
  EXPECT_EQ(queue.Count(), 2u);
  ASSERT_FALSE(log.All().empty());
  EXPECT_EQ(log.All().back(), (LogLines::Line{engine::LogLevel::Warning,
                                              "2 queued actions wait: 'Pelikit.SManager' is inactive"}));

  manager.GetGameObject().SetActive(true);
  EXPECT_EQ(queue.Drain(manager), 2u);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

// The manager's active state counts between actions too, not only when the drain begins: the first
// action switches it off, and the second, queued before that Step, must stay queued until a frame
// after it is switched on again.
TEST_F(QueueTest, AnActionThatDeactivatesTheManagerLeavesTheRestQueued) {
  manager.RunOnMainThread({&manager, [this] {
                             ran.push_back(1);
                             manager.GetGameObject().SetActive(false);
                           }});
  manager.RunOnMainThread({&manager, [this] { ran.push_back(2); }});
  world.Step(kFrame);
  EXPECT_EQ(ran, (std::vector<int>{1}));
  EXPECT_EQ(SManager::QueuedCount(), 1u);
  manager.GetGameObject().SetActive(true);
  world.Step(kFrame);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

// Queues from its first Update (after the kit manager's drain) and goes at the end of that frame.
class ShortLived : public engine::Component {
 public:
  std::function<void(ShortLived&)> onFirstUpdate;

 protected:
  void Update() override {
    // The exchange empties the member before the call, so the callback runs in the first Update
    // only, and the function taken out stays alive until the call returns.
    if (onFirstUpdate) std::exchange(onFirstUpdate, nullptr)(*this);
  }
};

TEST_F(QueueTest, WorkWhoseOwnerIsGoneByTheDrainIsDroppedNotCalled) {
  SCompletionHandle dropped;
  auto* owner = world.CreateObject("owner")->AddComponent<ShortLived>();
  // In the first Step this runs after the drain, so all three items are still queued when the
  // owner goes at the end of that frame. The next drain drops the two owned by `self` and runs the
  // manager's own, which leaves just 3.
  owner->onFirstUpdate = [&](ShortLived& self) {
    manager.RunOnMainThread({&self, [this] { ran.push_back(1); }});
    dropped = manager.EnqueueAsync({&self, [this] { ran.push_back(2); }});
    manager.RunOnMainThread({&manager, [this] { ran.push_back(3); }});
    world.Destroy(&self.GetGameObject());
  };
  world.Step(kFrame);
  EXPECT_TRUE(ran.empty());
  world.Step(kFrame);
  EXPECT_EQ(ran, (std::vector<int>{3}));
  // A dropped item still completes its handle, so a caller polling IsDone does not wait for ever;
  // Get then returns false instead of throwing.
  ASSERT_TRUE(dropped.IsDone());
  EXPECT_FALSE(dropped.Get()) << "dropped work is not reported as done";
}

TEST_F(QueueTest, AQueuedRoutineStartsInTheDrainAndGoesOnOnTheManager) {
  // The list comes in as a parameter, not a capture, because a coroutine's captures stay in the
  // lambda object while its parameters are kept in the coroutine's own frame.
  auto steps = [](std::vector<int>& into) -> engine::Routine {
    into.push_back(1);
    co_await engine::NextFrame{};
    into.push_back(2);
  };
  manager.Enqueue(steps(ran));
  EXPECT_TRUE(ran.empty());
  world.Step(kFrame);
  EXPECT_EQ(ran, (std::vector<int>{1}));
  world.Step(kFrame);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST_F(QueueTest, AFailingActionIsLoggedAndTheDrainGoesOn) {
  LogLines log;
  manager.RunOnMainThread({&manager, [] { throw std::runtime_error("queued work failed"); }});
  manager.RunOnMainThread({&manager, [this] { ran.push_back(1); }});
  world.Step(kFrame);
  EXPECT_EQ(ran, (std::vector<int>{1}));
  const auto lines = log.All();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, engine::LogLevel::Error);
  EXPECT_NE(lines[0].text.find("queued work failed"), std::string::npos);
}

TEST_F(QueueTest, EnqueueAsyncCompletesItsHandleWithTheOutcome) {
  SCompletionHandle done = manager.EnqueueAsync({&manager, [this] { ran.push_back(1); }});
  SCompletionHandle failed = manager.EnqueueAsync({&manager, [] { throw std::runtime_error("no"); }});
  EXPECT_FALSE(done.IsDone());
  EXPECT_FALSE(failed.IsDone());

  world.Step(kFrame);
  ASSERT_TRUE(done.IsDone());
  EXPECT_TRUE(done.Get());
  EXPECT_EQ(done.Failure(), nullptr);
  // A failed action also counts as done. Failure holds the exception and Get throws it again, so
  // callers must check Failure or be ready to catch.
  ASSERT_TRUE(failed.IsDone());
  EXPECT_NE(failed.Failure(), nullptr);
  EXPECT_THROW(failed.Get(), std::runtime_error);
  EXPECT_EQ(ran, (std::vector<int>{1}));
}

TEST_F(QueueTest, FourThreadsLoseNothingAndKeepTheirOwnOrder) {
  constexpr int kThreads = 4;
  // 4 threads with 25,000 actions each make 100,000; those with n = 0, 1000, ... 24,000 queue a
  // follow-up, which is 25 per thread and 100 in all.
  constexpr int kPerThread = 25'000;
  constexpr int kFollowUpEvery = 1'000;
  // Written by the actions, so on the main thread only.
  std::vector<std::vector<int>> seen(kThreads);
  std::vector<std::uint64_t> parentFrames;
  std::vector<std::uint64_t> followUpFrames;
  std::atomic<int> finished{0};

  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      // As an ad network's callback thread does: the singleton exists, Instance only returns it.
      SManager* fromThread = SManager::Instance();
      for (int n = 0; n < kPerThread; ++n) {
        // Runs later on the main thread, when the loop has moved on or the thread has ended, so
        // `t` and `n` must be copied.
        fromThread->RunOnMainThread({fromThread, [&, t, n] {
                                       seen[t].push_back(n);
                                       if (n % kFollowUpEvery != 0) return;
                                       parentFrames.push_back(world.GetTime().frameCount);
                                       manager.RunOnMainThread(
                                           {&manager, [&] { followUpFrames.push_back(world.GetTime().frameCount); }});
                                     }});
      }
      // Counted after the thread's last enqueue. The stepping loop reads `finished` before
      // QueuedCount, so once it sees all four, an empty queue is final; read the other way round,
      // late work could be missed.
      finished.fetch_add(1);
    });
  }
  while (finished.load() < kThreads || SManager::QueuedCount() > 0) world.Step(kFrame);
  for (std::thread& thread : threads) thread.join();

  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kPerThread)) << "thread " << t;
    for (int n = 0; n < kPerThread; ++n) ASSERT_EQ(seen[t][n], n) << "thread " << t;
  }
  EXPECT_EQ(parentFrames.size(), static_cast<std::size_t>(kThreads * kPerThread / kFollowUpEvery));
  EXPECT_EQ(followUpFrames, parentFrames) << "each follow-up runs in its parent's drain";
}

}  // namespace
}  // namespace kittest
