/*
 * Checks how anchors, pivot, offsets and size resolve to a rectangle in canvas space, where y runs
 * up from the centre. Elements are built under a parent of known size, changed through
 * RectTransform or through the object's own Transform, then read back as a rectangle or a point
 * hit. Writes on either side must show on the other, since both describe one placement.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

using RectTransformTest = testing_support::UiTestScene;

void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
  EXPECT_NEAR(actual.width, expected.width, 1e-3) << what;
  EXPECT_NEAR(actual.height, expected.height, 1e-3) << what;
}

TEST_F(RectTransformTest, LaysOutAnchorsPivotsAndOffsets) {
  // A 400 × 200 parent whose lower-left corner is at (-200, -100) on the canvas.
  RectTransform& parent = UiFactory::CreateElement(canvas, "pParent", {400, 200});
  struct Case {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Rect expected;
  };
  // In the top-left case the anchor is the parent's corner (-200, 100), and the position moves the
  // pivot to (-195, 95). The pivot is the element's own top-left, so its lower edge is 95 - 30 =
  // 65. Where anchors are apart, sizeDelta adds to their span: 400 - 20 = 380 wide across the
  // bottom.
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {-40, -5, 100, 50}},
      {"top left corner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 30}, {-195, 65, 50, 30}},
      {"bottom right, pivot at its own corner", {1, 0}, {1, 0}, {1, 0}, {0, 0}, {80, 40}, {120, -100, 80, 40}},
      {"stretched across the bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-20, 40}, {-190, -90, 380, 40}},
      {"filling, inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {-180, -90, 360, 180}},
  };
  for (const Case& c : cases) {
    GameObject& object = *world.CreateObject(c.what, &parent.GetGameObject());
    RectTransform& rect = RectTransform::Require(object);
    rect.SetAnchors(c.anchorMin, c.anchorMax);
    rect.SetPivot(c.pivot);
    rect.SetSizeDelta(c.sizeDelta);
    rect.SetAnchoredPosition(c.position);
    ExpectRect(rect.CanvasRect(), c.expected, c.what);
  }
}

TEST_F(RectTransformTest, OffsetsAndSizeFollowTheAnchors) {
  RectTransform& parent = UiFactory::CreateElement(canvas, "pParent", {400, 200});
  RectTransform& child = UiFactory::CreateElement(parent.GetGameObject(), "pChild", {});
  child.Stretch();
  child.SetOffsetMin({10, 20});
  child.SetOffsetMax({-30, -40});
  // Offsets are measured from the parent's corners: the left edge is -200 + 10 and the width 400 -
  // 10 - 30 = 360.
  ExpectRect(child.CanvasRect(), {-190, -80, 360, 140}, "offsets");
  EXPECT_EQ(child.OffsetMin(), (Vector2{10, 20}));
  EXPECT_EQ(child.OffsetMax(), (Vector2{-30, -40}));

  parent.SetSizeDelta({600, 300});
  ExpectRect(child.CanvasRect(), {-290, -130, 560, 240}, "the stretched child grows with its parent");
  // Under stretched anchors the height must come out as 100 in the end, not as 100 added to the
  // parent's 300.
  child.SetHeight(100);
  EXPECT_NEAR(child.Size().y, 100, 1e-3);
}

TEST_F(RectTransformTest, TheTransformStaysTheOnePlacement) {
  RectTransform& parent = UiFactory::CreateElement(canvas, "pParent", {400, 200});
  RectTransform& top = UiFactory::CreateElement(parent.GetGameObject(), "lblTop", {100, 40});
  top.SetAnchors({0.5f, 1}, {0.5f, 1});
  top.SetPivot({0.5f, 1});
  Transform& transform = top.GetGameObject().GetTransform();
  EXPECT_NEAR(transform.localPosition.y, 100, 1e-3) << "the pivot sits on the parent's top edge";

  // Moving the local position (as a tween does) moves the anchored position by as much.
  transform.localPosition.y -= 30;
  EXPECT_NEAR(top.AnchoredPosition().y, -30, 1e-3);
  // The parent's top edge rises from 100 to 200, and the offset of -30 must survive the change.
  parent.SetSizeDelta({400, 400});
  EXPECT_NEAR(top.CanvasRect().YMax(), 200 - 30, 1e-3) << "and the element keeps following its anchor";

  // Scale applies about the pivot.
  transform.localScale = {2, 2, 1};
  ExpectRect(top.CanvasRect(), {-100, 170 - 80, 200, 80}, "scaled about the top-centre pivot");
  // The core's world position agrees with canvas space.
  EXPECT_NEAR(top.GetGameObject().WorldPosition().y, 170, 1e-3);
}

TEST_F(RectTransformTest, ATurnedElementHitsInsideItsOwnRectangle) {
  RectTransform& bar = UiFactory::CreateElement(canvas, "imgBar", {400, 40});
  // Upright, the bar spans 20 to each side and 200 up and down, so the hits swap compared with the
  // unturned rectangle.
  bar.GetGameObject().GetTransform().localEulerAngles.z = 90;
  EXPECT_TRUE(bar.ContainsCanvasPoint({0, 150}));
  EXPECT_FALSE(bar.ContainsCanvasPoint({150, 0}));
}

}  // namespace
}  // namespace engine
