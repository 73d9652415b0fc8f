/*
 * Drives a scene frame by frame to check how the cheat button appears, opens its popup and slides
 * to an edge, then checks the choice of edge on its own with a table of positions. Times are
 * expressed as counts of stepped frames, at 60 per second.
 */
#include <gtest/gtest.h>

#include "DevConsoleSupport.h"
#include "devconsole/CheatActiveButton.h"
#include "devconsole/CheatToolButton.h"

namespace devconsoletest {
namespace {

using devconsole::CheatToolButton;
using engine::Vector2;

constexpr int kFramesPerSecond = 60;

class CheatActivation : public testing::Test {
 protected:
  engine::GameObject& Area() { return *scene.World().Find("CHEAT_ACTIVE_AREA"); }
  bool ButtonShown() { return scene.Tool().BtnCheat->ActiveSelf(); }
  // A press on the hold area that lasts `frames` frames, the press frame included.
  void HoldFor(int frames) {
    scene.Press(scene.CentreOf(Area()));
    scene.Step(frames);
  }
  void Lift() {
    scene.Release(scene.CentreOf(Area()));
    scene.Step();
  }

  ConsoleScene scene;
};

TEST_F(CheatActivation, TheHoldAreaIsAnInvisibleSquareInTheTopLeftCorner) {
  // A left edge at -540 and a top at 960 are the corner of a 1080 by 1920 canvas centred on the
  // origin, which puts the square's y at 800.
  const engine::Rect rect = Area().GetComponent<engine::RectTransform>()->CanvasRect();
  EXPECT_FLOAT_EQ(rect.x, -540.0f);
  EXPECT_FLOAT_EQ(rect.y + rect.height, 960.0f);
  EXPECT_FLOAT_EQ(rect.width, 160.0f);
  EXPECT_FLOAT_EQ(rect.height, 160.0f);
  EXPECT_EQ(Area().GetComponent<engine::Image>()->Alpha(), 0.0f);
}

TEST_F(CheatActivation, AHoldShortOfFiveSecondsDoesNothingAndTheNextStartsFromNothing) {
  // 294 frames are 4.9 s. Had they been kept, the second hold would reach 300 after only 6 frames,
  // so a hidden button at 299 shows that the count restarted.
  HoldFor(294);
  Lift();
  EXPECT_FALSE(ButtonShown());
  EXPECT_EQ(Area().GetComponent<devconsole::CheatActiveButton>()->HeldFor(), 0.0);

  HoldFor(5 * kFramesPerSecond - 1);
  EXPECT_FALSE(ButtonShown()) << "the earlier 4.9 s count for nothing";
  scene.Step();
  EXPECT_TRUE(ButtonShown()) << "five seconds, while the finger is still down";
  Lift();
  EXPECT_TRUE(ButtonShown());
}

TEST_F(CheatActivation, ATapOnTheButtonOpensThePopupAndADragNeverDoes) {
  scene.Tool().ShowCheatButton();
  scene.Step(2);
  const Vector2 start = scene.CentreOf(scene.CheatButton());

  // The finger ends 2 units from where it began, so comparing only the press and release positions
  // would take this for a tap.
  scene.Press(start);
  scene.MoveTo(start + Vector2{30.0f, -400.0f});
  scene.MoveTo(start + Vector2{0.0f, 2.0f});
  scene.Release(start + Vector2{0.0f, 2.0f});
  scene.Step();
  EXPECT_FALSE(scene.Popup().ActiveSelf()) << "a drag that ends where it began is still a drag";
  // Half a second is twice the snap time, which lets the button settle before the tap.
  scene.Step(30);

  scene.Tap(scene.CheatButton());
  EXPECT_TRUE(scene.Popup().ActiveSelf());
}

TEST_F(CheatActivation, AReleasedButtonSnapsToTheNearestEdgeInAQuarterSecond) {
  scene.Tool().ShowCheatButton();
  scene.Step(2);
  CheatToolButton& button = *scene.CheatButton().GetComponent<CheatToolButton>();
  const Vector2 half = button.HalfSize();
  ASSERT_FLOAT_EQ(half.x, 150.0f * 0.5f * scene.World().GetScreen().Scale());

  const Vector2 start = scene.CentreOf(scene.CheatButton());
  scene.Press(start);
  scene.MoveTo({-400.0f, 100.0f});
  scene.MoveTo({-300.0f, 200.0f});
  scene.Release({-300.0f, 200.0f});
  // This is the first of the 15 frames (0.25 s x 60). Thirteen more make 14, the next lands on the
  // edge, and IsSnapping is expected to be false one frame after that.
  scene.Step();
  const Vector2 released = button.ScreenPosition();
  scene.Step(13);
  EXPECT_TRUE(button.IsSnapping()) << "still on its way after 14 frames";
  scene.Step();
  EXPECT_FLOAT_EQ(button.ScreenPosition().x, half.x) << "at the left edge after 15 frames of 1/60 s";
  EXPECT_NEAR(button.ScreenPosition().y, released.y, 1e-3);
  scene.Step();
  EXPECT_FALSE(button.IsSnapping());
}

TEST(CheatSnap, TargetsTheNearestEdgeKeepingTheButtonOnScreen) {
  const Vector2 screen{540.0f, 960.0f};
  const Vector2 half{37.5f, 37.5f};
  struct Case {
    const char* what;
    Vector2 at;
    Vector2 target;
  };
  // Targets keep the centre half a button inside the screen: x from 37.5 to 502.5 (540 - 37.5) and
  // y from 37.5 to 922.5. At {10, 40} the left edge is 10 away and the bottom 40, so x moves and y
  // is kept.
  const Case cases[] = {
      {"near the left edge", {100.0f, 400.0f}, {37.5f, 400.0f}},
      {"near the left edge, low", {20.0f, 300.0f}, {37.5f, 300.0f}},
      {"near the right edge", {500.0f, 500.0f}, {502.5f, 500.0f}},
      {"near the bottom", {270.0f, 30.0f}, {270.0f, 37.5f}},
      {"near the top, x kept inside", {270.0f, 950.0f}, {270.0f, 922.5f}},
      {"past the left edge", {-50.0f, 480.0f}, {37.5f, 480.0f}},
      {"a corner: nearer the side", {10.0f, 40.0f}, {37.5f, 40.0f}},
      {"a corner tie goes to the bottom", {30.0f, 30.0f}, {37.5f, 37.5f}},
      {"a corner tie goes to the top", {510.0f, 930.0f}, {502.5f, 922.5f}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CheatToolButton::SnapTarget(c.at, screen, half), c.target) << c.what;
  }
}

}  // namespace
}  // namespace devconsoletest
