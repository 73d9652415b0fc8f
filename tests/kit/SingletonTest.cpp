/*
 * Checks the two kinds of kit singleton: one that lives as a component in the world and one that
 * is a plain shared object. The scene kind is looked up first and made when nothing is found, and
 * it stops answering once an object of its type has been destroyed. That state belongs to the type
 * and not to the world, so it outlasts a test unless it is reset.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "kit/core/SSingleton.h"
#include "kit/core/SSingletonBasic.h"
#include "KitTestSupport.h"

namespace kittest {

// A scene singleton that counts its start-ups.
class Probe : public Pelikit::SSingleton<Probe> {
 public:
  int initedCount = 0;

 protected:
  void OnInited() override { ++initedCount; }
};

// Held by shared pointer and in need of no world, so its tests run outside the fixture.
class PlainProbe : public Pelikit::SSingletonBasic<PlainProbe> {};

namespace {

// Resets the type's state on both sides of a test. Without that, a test that destroys a Probe
// would leave the type quitting, and the next one would get no instance. The closing reset runs
// while the world still exists, as members are destroyed after the destructor's body.
class SingletonTest : public ::testing::Test {
 protected:
  SingletonTest() { Probe::ResetForTests(); }
  ~SingletonTest() override { Probe::ResetForTests(); }

  engine::World world{1};
};

TEST_F(SingletonTest, HasInstanceMakesTheSingletonThenAnswersFalseOnceItIsDestroyed) {
  // The question itself creates the object: the world was empty before it and has one root after
  // it.
  ASSERT_TRUE(Probe::HasInstance());
  ASSERT_EQ(world.RootCount(), 1u);
  engine::GameObject* made = world.Root(0);
  EXPECT_EQ(made->Name(), "kittest.Probe");
  EXPECT_TRUE(made->KeepsAcrossScenes());
  EXPECT_EQ(Probe::Instance(), made->GetComponent<Probe>());
  EXPECT_FALSE(Probe::Instance()->IsInited()) << "a singleton made by the lookup waits for Init";

  world.Destroy(made);
  // The checks follow a stepped frame, by which time the destruction has been carried out.
  world.Step(kFrame);
  EXPECT_FALSE(Probe::HasInstance());
  EXPECT_EQ(Probe::Instance(), nullptr);
  EXPECT_EQ(world.RootCount(), 0u) << "nothing is made again after the destruction";
}

// A singleton found in the scene keeps its own name and is not carried across scenes, unlike one
// made by the lookup.
TEST_F(SingletonTest, AnObjectFoundInTheSceneIsUsedAsItIs) {
  Probe* placed = world.CreateObject("probeHolder")->AddComponent<Probe>();
  EXPECT_EQ(Probe::Instance(), placed);
  EXPECT_EQ(world.RootCount(), 1u);
  EXPECT_EQ(placed->Name(), "probeHolder");
  EXPECT_FALSE(placed->GetGameObject().KeepsAcrossScenes());
}

TEST_F(SingletonTest, WithTwoInTheSceneTheFirstFoundIsUsedAndNothingIsMade) {
  engine::GameObject* parent = world.CreateObject("parent");
  Probe* first = world.CreateObject("first", parent)->AddComponent<Probe>();
  world.CreateObject("second")->AddComponent<Probe>();
  EXPECT_EQ(Probe::Instance(), first);
  // The roots are "parent" and "second"; a singleton made by the lookup would be a third.
  EXPECT_EQ(world.RootCount(), 2u);
}

TEST_F(SingletonTest, DestroyingAnyObjectOfTheTypeEndsInstanceForGood) {
  Probe* first = world.CreateObject("first")->AddComponent<Probe>();
  engine::GameObject* second = world.CreateObject("second");
  second->AddComponent<Probe>();
  // This lookup stores the first object, which the last check depends on. Afterwards Instance
  // answers by the quitting state and HasInstance by the stored object, so the two disagree.
  ASSERT_EQ(Probe::Instance(), first);

  world.Destroy(second);
  world.Step(kFrame);
  EXPECT_EQ(Probe::Instance(), nullptr) << "the first object still lives, but the type is quitting";
  EXPECT_TRUE(Probe::HasInstance()) << "the stored object itself is still alive";
}

// The count goes 1, 1, 2: a repeated Init(false) is ignored, and Init(true) runs the start-up
// again.
TEST_F(SingletonTest, InitRunsOnInitedOnceUnlessForced) {
  Probe* probe = Probe::Instance();
  probe->Init(false);
  probe->Init(false);
  EXPECT_EQ(probe->initedCount, 1);
  EXPECT_TRUE(probe->IsInited());
  probe->Init(true);
  EXPECT_EQ(probe->initedCount, 2);
}

TEST_F(SingletonTest, APlacedSingletonInitialisesItselfWhenAdded) {
  engine::GameObject* holder = world.CreateObject("holder");
  Probe* placed = Probe::AddPlaced(*holder);
  EXPECT_TRUE(placed->AlreadyCreated);
  EXPECT_EQ(holder->Name(), "kittest.Probe");
  EXPECT_TRUE(holder->KeepsAcrossScenes());
  // AddPlaced has already run the start-up, so the later Init(false) must leave the count at 1.
  EXPECT_EQ(placed->initedCount, 1);
  EXPECT_EQ(Probe::Instance(), placed);
  placed->Init(false);
  EXPECT_EQ(placed->initedCount, 1);
}

TEST(SingletonBasic, InstanceMakesOnceAndDestroyInstanceForgets) {
  // The instance is shared by the whole process, so the test clears it at the start and again at
  // the end.
  PlainProbe::DestroyInstance();
  EXPECT_FALSE(PlainProbe::HasInstance());
  std::shared_ptr<PlainProbe> first = PlainProbe::Instance();
  EXPECT_TRUE(PlainProbe::HasInstance());
  EXPECT_EQ(PlainProbe::Instance(), first);
  first->IsInited = true;
  first->Init();
  EXPECT_FALSE(first->IsInited) << "the base Init clears the flag";

  PlainProbe::DestroyInstance();
  EXPECT_FALSE(PlainProbe::HasInstance());
  // The old handle keeps the first object alive, so the new one cannot reuse its address and the
  // comparison is reliable.
  EXPECT_NE(PlainProbe::Instance(), first) << "a new object after DestroyInstance; the old handle stays valid";
  PlainProbe::DestroyInstance();
}

}  // namespace
}  // namespace kittest
