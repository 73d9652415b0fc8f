/*
 * Checks when two delegates compare equal and when a call is refused because its receiver or owner
 * is gone. Panel is an engine component, whose end a delegate notices, and Plain is an ordinary
 * object, whose end it does not. Both record their calls, so a test can tell a call that ran from
 * one that was refused.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// A component with handlers, as a panel's are.
class Panel : public Component {
 public:
  std::vector<std::string> calls;
  void OnRetryButton() { calls.push_back("retry"); }
  void OnHomeButton() { calls.push_back("home"); }
};

// Not an engine object: its delegates are not watched.
struct Plain {
  int calls = 0;
  void Count() { ++calls; }
};

int freeCalls = 0;
void CountFreeCall() { ++freeCalls; }

TEST(Delegate, EqualWhenTheyNameTheSameHandlerOnTheSameReceiver) {
  World world(1);
  Panel* a = world.CreateObject("a")->AddComponent<Panel>();
  Panel* b = world.CreateObject("b")->AddComponent<Panel>();
  // The copy shares this function object, which makes the two equal. The last case wraps the same
  // body for the same owner in a new object and must differ.
  const Delegate<> lambda(a, [a] { a->OnRetryButton(); });
  const Delegate<> copy = lambda;
  struct Case {
    Delegate<> left, right;
    bool equal;
  };
  const Case cases[] = {
      {{a, &Panel::OnRetryButton}, {a, &Panel::OnRetryButton}, true},
      {{a, &Panel::OnRetryButton}, {b, &Panel::OnRetryButton}, false},
      {{a, &Panel::OnRetryButton}, {a, &Panel::OnHomeButton}, false},
      {{&CountFreeCall}, {&CountFreeCall}, true},
      {lambda, copy, true},
      {lambda, {a, [a] { a->OnRetryButton(); }}, false},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].left == cases[i].right, cases[i].equal) << i;

  copy();
  EXPECT_EQ(a->calls, std::vector<std::string>{"retry"}) << "a copy calls the same function object";
}

TEST(Delegate, AnEngineReceiverOrOwnerIsWatched) {
  World world(1);
  GameObject* object = world.CreateObject("panel");
  Panel* panel = object->AddComponent<Panel>();
  Plain plain;
  int lambdaCalls = 0;
  const Delegate<> method(panel, &Panel::OnRetryButton);
  const Delegate<> owned(object, [&lambdaCalls] { ++lambdaCalls; });
  // Nothing tells this delegate when `plain` goes, so the object has to outlive each call made
  // through it.
  const Delegate<> unwatched(&plain, &Plain::Count);
  EXPECT_TRUE(method.CallIfAlive());
  EXPECT_TRUE(owned.CallIfAlive());

  world.Destroy(object);
  world.Step(1.0 / 60.0);
  EXPECT_FALSE(method.IsAlive());
  EXPECT_FALSE(owned.CallIfAlive()) << "a function object goes with its owner";
  // Still 1, from the call before the destruction: the refused call did not run the lambda.
  EXPECT_EQ(lambdaCalls, 1);
  EXPECT_TRUE(unwatched.CallIfAlive());
  EXPECT_EQ(plain.calls, 1);

  const GameObject* none = nullptr;
  EXPECT_FALSE(Delegate<>(none, [] {})) << "a function object without an owner is empty";
  EXPECT_FALSE(Delegate<>().CallIfAlive());
}

}  // namespace
}  // namespace engine
