/*
 * Checks the order in which a World calls component hooks, and how its object tree answers
 * lookups, moves and destruction. Recorders write their hooks into one list owned by the test, so
 * a single comparison shows both which hooks ran and in what order across objects. Start, Update
 * and the end of destroyed objects come inside World::Step, while switching an object on or off
 * calls its hooks at once. Tests therefore step frame by frame and often clear the list to look at
 * one change alone.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

using Events = std::vector<std::string>;

// Writes "<name>.<hook>" for every hook the engine calls.
class Recorder : public Component {
 public:
  explicit Recorder(Events& events) : events(events) {}

 protected:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override { Note("update"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationFocus(bool focus) override { Note(focus ? "focus" : "blur"); }

 private:
  // The object's name in front tells several recorders apart in the shared list.
  void Note(const char* hook) { events.push_back(Name() + "." + hook); }
  // Not owned. The tests declare the list before the world, so it outlives the recorders that
  // write to it.
  Events& events;
};

// Throws on each update, so the number of logged errors equals the number of frames it was updated
// in.
class Thrower : public Component {
 protected:
  void Update() override { throw std::runtime_error("boom"); }
};

// From its Update, disables a component that has already been updated and sends
// the application events, as an advert that pauses the game mid-frame would.
class Interrupter : public Component {
 public:
  // Has to be set before the first step, because Update uses it without a check.
  Component* earlier = nullptr;

 protected:
  // Runs in the middle of the world's own update pass, which has to survive both the disabling and
  // the nested event passes. Recorder has no hook for the pause event, so only the focus event
  // shows in the list.
  void Update() override {
    earlier->SetEnabled(false);
    GetWorld().SendApplicationPause(true);
    GetWorld().SendApplicationFocus(false);
  }
};

constexpr double kFrame = 1.0 / 60.0;

TEST(Lifecycle, HooksRunInOrderAcrossFrames) {
  Events events;
  World world(1);
  GameObject* a = world.CreateObject("a");
  a->AddComponent<Recorder>(events);
  EXPECT_EQ(events, (Events{"a.create", "a.enable"}));

  world.Step(kFrame);
  world.Step(kFrame);
  EXPECT_EQ(events, (Events{"a.create", "a.enable", "a.start", "a.update", "a.update"}));

  events.clear();
  a->SetActive(false);
  world.Step(kFrame);
  a->SetActive(true);
  world.Step(kFrame);
  // The frame spent inactive adds no update.
  EXPECT_EQ(events, (Events{"a.disable", "a.enable", "a.update"})) << "Start runs only once";

  events.clear();
  world.Destroy(a);
  EXPECT_TRUE(events.empty()) << "destruction waits for the end of the frame";
  world.Step(kFrame);
  // The object still gets its update in the frame that destroys it, and it is disabled before it
  // is destroyed.
  EXPECT_EQ(events, (Events{"a.update", "a.disable", "a.destroy"}));
}

TEST(Lifecycle, InactiveObjectIsCreatedButNotEnabled) {
  Events events;
  World world(1);
  GameObject* a = world.CreateObject("a");
  a->SetActive(false);
  a->AddComponent<Recorder>(events);
  world.Step(kFrame);
  EXPECT_EQ(events, (Events{"a.create"}));
  a->SetActive(true);
  EXPECT_EQ(events, (Events{"a.create", "a.enable"}));
  // Start waits for the first step in which the component is enabled, then runs ahead of that
  // step's update.
  world.Step(kFrame);
  EXPECT_EQ(events, (Events{"a.create", "a.enable", "a.start", "a.update"}));
}

TEST(Lifecycle, ActivationReachesChildrenParentFirstAndLeavesChildrenFirst) {
  Events events;
  World world(1);
  GameObject* parent = world.CreateObject("parent");
  GameObject* first = world.CreateObject("first", parent);
  GameObject* second = world.CreateObject("second", parent);
  GameObject* off = world.CreateObject("off", parent);
  off->SetActive(false);
  parent->SetActive(false);
  // With the parent inactive, adding the recorders calls only their create hooks, which are
  // cleared below.
  for (GameObject* o : {parent, first, second, off}) o->AddComponent<Recorder>(events);
  events.clear();

  parent->SetActive(true);
  // "off" is left out because its own switch is still off, whatever its parent does.
  EXPECT_EQ(events, (Events{"parent.enable", "first.enable", "second.enable"}));
  events.clear();

  off->SetActive(true);  // inactive, then activated under an active parent
  EXPECT_EQ(events, (Events{"off.enable"}));
  events.clear();

  parent->SetActive(false);
  // The exact reverse of the enabling order: the last child goes first and the parent last.
  EXPECT_EQ(events, (Events{"off.disable", "second.disable", "first.disable", "parent.disable"}));
  // An object keeps its own switch when a parent is turned off; only the state in the hierarchy
  // changes.
  EXPECT_TRUE(off->ActiveSelf());
  EXPECT_FALSE(off->ActiveInHierarchy());
}

TEST(Lifecycle, ReparentingUnderInactiveObjectDisables) {
  Events events;
  World world(1);
  GameObject* hidden = world.CreateObject("hidden");
  hidden->SetActive(false);
  GameObject* a = world.CreateObject("a");
  a->AddComponent<Recorder>(events);
  events.clear();
  a->SetParent(hidden);
  EXPECT_EQ(events, (Events{"a.disable"}));
  // Without a parent the object is a root again, and its own switch, never touched, enables it at
  // once.
  a->SetParent(nullptr);
  EXPECT_EQ(events, (Events{"a.disable", "a.enable"}));
  a->SetParent(a);  // refused: an object cannot hold itself
  EXPECT_EQ(a->Parent(), nullptr);
}

TEST(Lifecycle, DisabledComponentSkipsUpdateButKeepsObjectActive) {
  Events events;
  World world(1);
  GameObject* a = world.CreateObject("a");
  Recorder* recorder = a->AddComponent<Recorder>(events);
  world.Step(kFrame);
  recorder->SetEnabled(false);
  world.Step(kFrame);
  // The second step adds no update, since the recorder was disabled before it.
  EXPECT_EQ(events, (Events{"a.create", "a.enable", "a.start", "a.update", "a.disable"}));
  EXPECT_TRUE(a->ActiveInHierarchy());
}

TEST(Lifecycle, HandlesReadNoneOnceDestroyed) {
  Events events;
  World world(1);
  GameObject* parent = world.CreateObject("parent");
  GameObject* child = world.CreateObject("child", parent);
  Ref<GameObject> parentRef = parent;
  Ref<GameObject> childRef = child;
  Ref<Recorder> componentRef = child->AddComponent<Recorder>(events);

  // Only the parent is named, but the child and the child's component must go with it.
  world.Destroy(parent);
  EXPECT_TRUE(parentRef && childRef && componentRef) << "alive until the end of the frame";
  world.Step(kFrame);
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(componentRef);
  EXPECT_EQ(componentRef.Get(), nullptr);
  EXPECT_EQ(world.RootCount(), 0u);
}

TEST(Lifecycle, DestroyingOneComponentLeavesTheObject) {
  Events events;
  World world(1);
  GameObject* a = world.CreateObject("a");
  Recorder* recorder = a->AddComponent<Recorder>(events);
  Ref<Recorder> ref = recorder;
  world.Destroy(recorder);
  world.Step(kFrame);
  EXPECT_FALSE(ref);
  // `a` itself may still be used, as only its component was destroyed.
  EXPECT_EQ(a->ComponentCount(), 0u);
  EXPECT_EQ(events.back(), "a.destroy");
}

TEST(Lifecycle, FailingCallbackIsLoggedAndTheFrameGoesOn) {
  Events events;
  World world(1);
  testing_support::LogCapture log;
  world.CreateObject("bad")->AddComponent<Thrower>();
  world.CreateObject("good")->AddComponent<Recorder>(events);
  world.Step(kFrame);
  world.Step(kFrame);
  // The entry names the hook, the type, the object and the exception's text. Two entries for two
  // steps show that a component that throws stays enabled and is called again.
  EXPECT_EQ(log.Count(LogLevel::Error, "Update of engine::(anonymous namespace)::Thrower on 'bad': boom"), 2);
  EXPECT_EQ(std::count(events.begin(), events.end(), "good.update"), 2);
}

TEST(Lifecycle, ApplicationEventsReachEnabledComponents) {
  Events events;
  World world(1);
  world.CreateObject("a")->AddComponent<Recorder>(events);
  GameObject* off = world.CreateObject("off");
  off->AddComponent<Recorder>(events);
  off->SetActive(false);
  events.clear();
  world.SendApplicationFocus(false);
  world.SendApplicationFocus(true);
  EXPECT_EQ(events, (Events{"a.blur", "a.focus"}));
}

TEST(Lifecycle, EventsSentFromAnUpdateLeaveTheUpdatePassIntact) {
  Events events;
  World world(1);
  Recorder* first = world.CreateObject("first")->AddComponent<Recorder>(events);
  world.CreateObject("interrupter")->AddComponent<Interrupter>()->earlier = first;
  for (const char* name : {"second", "third"}) world.CreateObject(name)->AddComponent<Recorder>(events);
  events.clear();
  world.Step(kFrame);
  // All starts come before the first update. After "first" is updated, the interrupter disables it
  // and sends the focus event, which reaches only "second" and "third"; the pass then goes on with
  // those two, neither skipped nor repeated.
  EXPECT_EQ(events, (Events{"first.start", "second.start", "third.start", "first.update", "first.disable",
                            "second.blur", "third.blur", "second.update", "third.update"}))
      << "each live component is updated exactly once";
  events.clear();
  world.Step(kFrame);
  // "first" is disabled a second time here, and that adds no hook because it was already off.
  EXPECT_EQ(events, (Events{"second.blur", "third.blur", "second.update", "third.update"}));
}

TEST(Scene, FindsActiveObjectsByNameAndPathSuffix) {
  World world(1);
  GameObject* menu = world.CreateObject("pMenu");
  GameObject* play = world.CreateObject("pPlay");
  GameObject* menuButton = world.CreateObject("btnStart", menu);
  GameObject* playButton = world.CreateObject("btnStart", play);
  // Both buttons share the name, and the one under the object created first is found. A longer
  // path picks out the other.
  EXPECT_EQ(world.Find("btnStart"), menuButton);
  EXPECT_EQ(world.Find("pPlay/btnStart"), playButton);
  menu->SetActive(false);
  EXPECT_EQ(world.Find("btnStart"), playButton) << "inactive subtrees are skipped";
  EXPECT_EQ(world.Find("pMenu/btnStart"), nullptr);
  EXPECT_EQ(world.Find("missing"), nullptr);
  EXPECT_EQ(menu->FindChild("btnStart"), menuButton) << "a child lookup sees inactive objects";
}

TEST(Scene, FindsComponentsByType) {
  Events events;
  World world(1);
  GameObject* hidden = world.CreateObject("hidden");
  hidden->SetActive(false);
  Recorder* inactive = hidden->AddComponent<Recorder>(events);
  Recorder* active = world.CreateObject("shown")->AddComponent<Recorder>(events);
  EXPECT_EQ(world.FindObjectOfType<Recorder>(), active);
  // Once inactive objects count, the hidden one comes first, as it was created first.
  EXPECT_EQ(world.FindObjectOfType<Recorder>(true), inactive);
  EXPECT_EQ(world.FindObjectsOfType<Recorder>().size(), 1u);
  EXPECT_EQ(world.FindObjectOfType<Thrower>(), nullptr);
}

TEST(Scene, SiblingOrderAndIds) {
  World world(1);
  GameObject* parent = world.CreateObject("p");
  GameObject* a = world.CreateObject("a", parent);
  GameObject* b = world.CreateObject("b", parent);
  GameObject* c = world.CreateObject("c", parent);
  // The children now stand as b, c, a; moving c to the front below gives c, b, a, which leaves a
  // at index 2.
  a->SetAsLastSibling();
  EXPECT_EQ(parent->Child(0), b);
  EXPECT_EQ(parent->Child(2), a);
  c->SetAsFirstSibling();
  EXPECT_EQ(parent->Child(0), c);
  EXPECT_EQ(a->SiblingIndex(), 2u);
  // Ids follow creation and not sibling order: a now stands after b but keeps the lower id.
  EXPECT_LT(a->InstanceId(), b->InstanceId());
  EXPECT_NE(b->InstanceId(), c->InstanceId());
  EXPECT_EQ(a->Path(), "p/a");
}

TEST(Scene, UnloadKeepsObjectsMarkedToSurvive) {
  World world(1);
  Ref<GameObject> kept = world.CreateObject("kept");
  Ref<GameObject> dropped = world.CreateObject("dropped");
  kept->SetKeepAcrossScenes(true);
  world.UnloadScene();
  // The unload is checked only after a step, as destroyed objects go at the end of a frame.
  world.Step(kFrame);
  EXPECT_TRUE(kept);
  EXPECT_FALSE(dropped);
}

TEST(Scene, TemplatesBuildCopiesAndUnknownPathsGiveNone) {
  World world(1);
  // The builder runs once for each Instantiate, and the object it returns is the root handed to
  // the caller.
  world.Templates().Register("Prefabs/Box", [](World& w, GameObject* parent) {
    GameObject* box = w.CreateObject("Box", parent);
    w.CreateObject("lid", box);
    return box;
  });
  GameObject* parent = world.CreateObject("root");
  GameObject* first = world.Instantiate("Prefabs/Box", parent);
  GameObject* second = world.Instantiate("Prefabs/Box", parent);
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->Parent(), parent);
  EXPECT_NE(first->FindChild("lid"), nullptr);
  EXPECT_EQ(world.Instantiate("Prefabs/Missing"), nullptr);
}

TEST(Scene, WorldPositionFollowsParentPlacement) {
  World world(1);
  GameObject* parent = world.CreateObject("p");
  parent->GetTransform().localPosition = {100, 50, 0};
  parent->GetTransform().localScale = {2, 2, 1};
  parent->GetTransform().localEulerAngles = {0, 0, 90};
  GameObject* child = world.CreateObject("c", parent);
  child->GetTransform().localPosition = {10, 0, 0};
  const Vector3 at = child->WorldPosition();
  EXPECT_NEAR(at.x, 100, 1e-4);
  // The local (10, 0) is scaled by 2 to (20, 0), turned by 90 degrees to (0, 20) and moved by
  // (100, 50) to (100, 70). Another order of these steps would give another point.
  EXPECT_NEAR(at.y, 70, 1e-4);
  // Takes a world position, so the parent's move, turn and scale have to be undone to store a
  // local one; reading it back checks that.
  child->SetWorldPosition({0, 0, 0});
  EXPECT_NEAR(child->WorldPosition().x, 0, 1e-4);
  EXPECT_NEAR(child->WorldPosition().y, 0, 1e-4);
}

}  // namespace
}  // namespace engine
