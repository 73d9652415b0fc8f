/*
 * Pins down how the listener bus keeps callbacks and delivers broadcasts, above all what happens
 * when a listener changes the registrations in the middle of one. Recorders append their names to
 * one shared list, so comparing that list checks both who was called and in which order. A
 * recorder's `then` hook is how a test unregisters, registers, clears or throws from inside a
 * broadcast. Other tests look at the group itself, the trace or the engine log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "kit/core/SListenerManager.h"
#include "KitTestSupport.h"

namespace kittest {
namespace {

using Pelikit::SCallback;
using Pelikit::SListenerManager;
using Pelikit::SListenType;
using Pelikit::SPayload;
using Calls = std::vector<std::string>;

// A listener that writes its name when called, then runs `then` (if set).
class Recorder {
 public:
  Recorder(std::string name, Calls& calls) : name(std::move(name)), calls(calls) {}

  // The name is noted before `then` runs, so a listener that throws still appears in the list.
  void OnListen(const SPayload&) {
    calls.push_back(name);
    if (then) then();
  }
  void OnOther(const SPayload&) { calls.push_back(name + ".other"); }

  // Builds a new callback on each call. Register and Unregister can be given separate ones because
  // callbacks compare by receiver and handler.
  SCallback Callback() { return {this, &Recorder::OnListen}; }

  std::function<void()> then;

 private:
  std::string name;
  Calls& calls;
};

// A listener that is a scene component, to be destroyed while still registered.
class ComponentListener : public engine::Component {
 public:
  void OnListen(const SPayload&) { ++calls; }
  int calls = 0;
};

void FreeHandler(const SPayload&) {}
void OtherFreeHandler(const SPayload&) {}

constexpr SListenType kType = SListenType::ADS_VIDEO_REWARDED;

class BusTest : public ::testing::Test {
 protected:
  // Must stay ahead of `bus`: members are made in this order, and the reference has to be taken
  // from the bus that exists after the reset.
  KitReset reset;
  engine::World world{1};
  SListenerManager& bus = *SListenerManager::Instance();
  Calls calls;
  Recorder a{"a", calls};
  Recorder b{"b", calls};
  Recorder c{"c", calls};
};

TEST(Delegate, EqualWhenTheyNameTheSameHandlerOnTheSameReceiver) {
  Calls calls;
  Recorder one("one", calls);
  Recorder two("two", calls);
  struct Case {
    const char* what;
    SCallback left;
    SCallback right;
    bool equal;
  };
  const Case cases[] = {
      {"same receiver and handler, made apart", {&one, &Recorder::OnListen}, {&one, &Recorder::OnListen}, true},
      {"same receiver, other handler", {&one, &Recorder::OnListen}, {&one, &Recorder::OnOther}, false},
      {"other receiver, same handler", {&one, &Recorder::OnListen}, {&two, &Recorder::OnListen}, false},
      {"same free function", {&FreeHandler}, {&FreeHandler}, true},
      {"other free function", {&FreeHandler}, {&OtherFreeHandler}, false},
      {"member and free function", {&one, &Recorder::OnListen}, {&FreeHandler}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.left == c.right, c.equal) << c.what;
}

TEST_F(BusTest, ARepeatedRegisterIsHeldOnceAndOneUnregisterWithANewCallbackRemovesIt) {
  bus.Register(kType, a.Callback());
  bus.Register(kType, SCallback(&a, &Recorder::OnListen));
  bus.Broadcast(kType, true);
  EXPECT_EQ(calls, (Calls{"a"}));

  // One call is enough although Register was called twice, since the second registration added
  // nothing.
  bus.Unregister(kType, SCallback(&a, &Recorder::OnListen));
  bus.Broadcast(kType, true);
  EXPECT_EQ(calls, (Calls{"a"}));
  ASSERT_NE(bus.Group(kType), nullptr) << "a group stays once made";
  EXPECT_TRUE(bus.Group(kType)->Actions().empty());
}

TEST_F(BusTest, UnknownTypesAndCallbacksChangeNothing) {
  bus.Broadcast(SListenType::ANY_ACTION);
  bus.Unregister(SListenType::ANY_ACTION, a.Callback());
  // Neither Broadcast nor Unregister makes a group for a type that has none.
  EXPECT_EQ(bus.Group(SListenType::ANY_ACTION), nullptr);

  bus.Register(kType, a.Callback());
  bus.Unregister(kType, b.Callback());
  bus.Broadcast(kType, true);
  EXPECT_EQ(calls, (Calls{"a"}));
}

TEST_F(BusTest, ACallbackThatUnregistersItselfMakesTheNextBeSkippedInThatBroadcastOnly) {
  a.then = [&] { bus.Unregister(kType, a.Callback()); };
  bus.Register(kType, a.Callback());
  bus.Register(kType, b.Callback());
  bus.Register(kType, c.Callback());

  // The list starts as a, b, c. When a removes itself from place 0, b moves there and c moves to
  // place 1, which is read next, so b is missed. The second broadcast starts from b, c and calls
  // both.
  bus.Broadcast(kType, true);
  EXPECT_EQ(calls, (Calls{"a", "c"}));
  calls.clear();
  bus.Broadcast(kType, true);
  EXPECT_EQ(calls, (Calls{"b", "c"}));
}

TEST_F(BusTest, TheListIsReadLiveDuringABroadcast) {
  // a attaches c (called in this broadcast) and detaches the later b (not called).
  a.then = [&] {
    bus.Register(kType, c.Callback());
    bus.Unregister(kType, b.Callback());
  };
  bus.Register(kType, a.Callback());
  bus.Register(kType, b.Callback());
  // From a, b the list grows to a, b, c and then shrinks to a, c while a is running, so the next
  // place holds c.
  bus.Broadcast(kType, true);
  EXPECT_EQ(calls, (Calls{"a", "c"}));
}

TEST_F(BusTest, AFailingCallbackEndsTheBroadcastAndReachesTheBroadcaster) {
  b.then = [] { throw std::runtime_error("listener failed"); };
  bus.Register(kType, a.Callback());
  bus.Register(kType, b.Callback());
  bus.Register(kType, c.Callback());
  // The exception passes through Broadcast to the caller, so c, registered after b, is not
  // reached.
  EXPECT_THROW(bus.Broadcast(kType, true), std::runtime_error);
  EXPECT_EQ(calls, (Calls{"a", "b"}));
}

TEST_F(BusTest, UnregisterAllAndClear) {
  bus.Register(SListenType::ADS_VIDEO_CLOSED, a.Callback());
  bus.Register(SListenType::ADS_VIDEO_SHOWING, a.Callback());
  bus.Register(SListenType::ADS_VIDEO_SHOWING, b.Callback());
  // Takes a out of both groups but leaves b, so the two broadcasts below add just one call.
  bus.UnregisterAll(a.Callback());
  bus.Broadcast(SListenType::ADS_VIDEO_CLOSED);
  bus.Broadcast(SListenType::ADS_VIDEO_SHOWING);
  EXPECT_EQ(calls, (Calls{"b"}));

  bus.Clear();
  EXPECT_EQ(bus.Group(SListenType::ADS_VIDEO_SHOWING), nullptr);
  bus.Broadcast(SListenType::ADS_VIDEO_SHOWING);
  // The list was not emptied since the last check, so an unchanged value means that no listener
  // was called.
  EXPECT_EQ(calls, (Calls{"b"}));
}

TEST_F(BusTest, ClearDuringABroadcastLetsThatBroadcastFinish) {
  // Unlike Unregister, which takes effect on the running broadcast, Clear drops the group but b is
  // still called.
  a.then = [&] { bus.Clear(); };
  bus.Register(kType, a.Callback());
  bus.Register(kType, b.Callback());
  bus.Broadcast(kType, true);
  EXPECT_EQ(calls, (Calls{"a", "b"}));
  EXPECT_EQ(bus.Group(kType), nullptr);
}

TEST_F(BusTest, PayloadsReachListenersAndTheTraceWithTheirKind) {
  TraceCapture trace;
  std::vector<SPayload> received;
  struct Keeper {
    std::vector<SPayload>* into;
    void OnListen(const SPayload& payload) { into->push_back(payload); }
  } keeper{&received};
  const SCallback callback(&keeper, &Keeper::OnListen);
  // CLICKED_BUTTON is left out on purpose of the check: five broadcasts are made below, four are
  // received and all five are traced.
  for (SListenType type : {SListenType::ADS_VIDEO_CLOSED, SListenType::ADS_VIDEO_REWARDED,
                           SListenType::FINISHED_DAILY_REWARD, SListenType::ANALYTIS_RECORD}) {
    bus.Register(type, callback);
  }

  bus.Broadcast(SListenType::ADS_VIDEO_CLOSED);
  bus.Broadcast(SListenType::ADS_VIDEO_REWARDED, false);
  bus.Broadcast(SListenType::FINISHED_DAILY_REWARD, 250);
  bus.Broadcast(SListenType::ANALYTIS_RECORD, "s_rate_show");
  bus.Broadcast(SListenType::CLICKED_BUTTON, "Rate");

  ASSERT_EQ(received.size(), 4u);
  EXPECT_TRUE(received[0].IsNone());
  EXPECT_TRUE(received[1].IsBool());
  EXPECT_FALSE(received[1].Bool());
  EXPECT_TRUE(received[2].IsInt());
  EXPECT_EQ(received[2].Int(), 250);
  // The kind matters here because C++ would also convert a string literal's pointer to bool.
  EXPECT_TRUE(received[3].IsText());
  EXPECT_EQ(received[3].Text(), "s_rate_show");
  EXPECT_EQ(received[3].Int(), 0) << "another kind reads as its default";

  const std::vector<nlohmann::json> expected = {
      {{"type", "ADS_VIDEO_CLOSED"}, {"payload", nullptr}},  {{"type", "ADS_VIDEO_REWARDED"}, {"payload", false}},
      {{"type", "FINISHED_DAILY_REWARD"}, {"payload", 250}}, {{"type", "ANALYTIS_RECORD"}, {"payload", "s_rate_show"}},
      {{"type", "CLICKED_BUTTON"}, {"payload", "Rate"}},
  };
  EXPECT_EQ(trace.Events("bus"), expected) << "a broadcast nobody listens to is traced too";
}

TEST_F(BusTest, AnEmptyCallbackIsRefused) {
  LogLines log;
  bus.Register(kType, SCallback());
  // A member handler with a null receiver counts as empty too. Each of the two refusals writes one
  // log line, and no group is made.
  bus.Register(kType, SCallback(static_cast<Recorder*>(nullptr), &Recorder::OnListen));
  EXPECT_EQ(bus.Group(kType), nullptr);
  EXPECT_EQ(log.All().size(), 2u);
}

TEST_F(BusTest, ACallbackLeftByADestroyedComponentIsPassedOver) {
  LogLines log;
  engine::GameObject* holder = world.CreateObject("listener");
  ComponentListener* gone = holder->AddComponent<ComponentListener>();
  bus.Register(kType, SCallback(gone, &ComponentListener::OnListen));
  // Registered after the component, so its call shows that the broadcast goes on past the dead
  // receiver.
  bus.Register(kType, a.Callback());
  world.Destroy(holder);
  world.Step(kFrame);

  // The component's registration was not removed, so the bus itself has to notice that the
  // receiver is gone; it writes one warning.
  bus.Broadcast(kType, true);
  EXPECT_EQ(calls, (Calls{"a"}));
  ASSERT_EQ(log.All().size(), 1u);
  EXPECT_EQ(log.All()[0].level, engine::LogLevel::Warning);
}

}  // namespace
}  // namespace kittest
