/*
 * Draws small scenes into an offscreen target and probes single pixels to check what ended up on
 * top, with which opacity and inside which shape. Most tests build their widgets on the fixture's
 * canvas, call Draw and then read PixelAt in canvas coordinates, which start at the centre with y
 * pointing up. The text tests look at the draw statistics as well, to tell a texture rendered anew
 * from one used again. The letterbox test sets up its own square target, because the fixture's
 * window has the canvas's proportions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteRenderer.h"

namespace engine {
namespace {

using namespace std::string_literals;

class DrawTest : public testing_support::UiTestScene {
 protected:
  // The defaults give a square reaching 200 units from the canvas centre on each side; the probes
  // in the tests are chosen from that.
  Image& Square(GameObject& parent, const char* name, Color color, float side = 400, Vector2 at = {}) {
    return UiFactory::CreateImage(parent, name, color, {side, side}, at);
  }
  // Whether any pixel of the canvas box around `centre` differs from black.
  bool AnythingDrawnAround(Vector2 centre, Vector2 half) {
    // At the fixture's half scale a step of 2 canvas units is one pixel, so thin strokes of text
    // are not stepped over.
    for (float y = centre.y - half.y; y <= centre.y + half.y; y += 2) {
      for (float x = centre.x - half.x; x <= centre.x + half.x; x += 2) {
        const Color c = PixelAt({x, y});
        if (c.r + c.g + c.b > 0.05f) return true;
      }
    }
    return false;
  }
};

// The tolerance of 0.03 is between 7 and 8 steps of an 8-bit channel, which absorbs rounding in
// blending. Alpha is not compared.
MATCHER_P(LooksLike, expected, "") {
  return std::abs(arg.r - expected.r) < 0.03f && std::abs(arg.g - expected.g) < 0.03f &&
         std::abs(arg.b - expected.b) < 0.03f;
}

const Color kRed = Color::FromBytes(255, 0, 0);
const Color kGreen = Color::FromBytes(0, 255, 0);

TEST_F(DrawTest, SiblingsDrawInOrderAndGroupsMultiplyTheirOpacity) {
  Square(canvas, "imgBack", kRed);
  Square(canvas, "imgFront", kGreen, 200);
  // White and last among the squares at the centre: if inactive objects were drawn, the probe at
  // (0, 0) would be white instead of green.
  Image& hidden = Square(canvas, "imgHidden", colors::kWhite, 100);
  hidden.GetGameObject().SetActive(false);
  // Centred at y = -600 it spans -700 to -500, clear of the red square that ends at -200, so its
  // half opacity blends with black alone.
  Image& outer = Square(canvas, "pOuter", colors::kWhite, 200, {0, -600});
  outer.GetGameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  Image& inner = Square(outer.GetGameObject(), "pInner", colors::kWhite, 100);
  inner.GetGameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  Draw();
  EXPECT_THAT(PixelAt({0, 0}), LooksLike(kGreen));
  // Outside the green square, which ends at 100, but inside the red one, which ends at 200.
  EXPECT_THAT(PixelAt({150, 150}), LooksLike(kRed));
  // x = 80 lies within the outer square's 100 but beyond the inner one's 50, so a single layer is
  // measured.
  EXPECT_THAT(PixelAt({80, -620}), LooksLike(Color{0.5f, 0.5f, 0.5f})) << "half the outer group";
  // The inner square lies over the outer one: 0.5 + 0.25 × (1 − 0.5).
  EXPECT_THAT(PixelAt({0, -600}), LooksLike(Color{0.625f, 0.625f, 0.625f}));
}

TEST_F(DrawTest, FillsCutTheImage) {
  struct Case {
    FillMethod method;
    FillOrigin origin;
    FillDirection direction;
    float amount;
    std::vector<Vector2> filled, empty;  // probes as fractions of the half size
  };
  // A quarter turn clockwise from the top fills the upper right quadrant, and counter-clockwise
  // the upper left. A vertical fill of 0.25 from the bottom covers -1 to -0.5 of the half height,
  // so -0.8 is filled and the centre is not.
  const Case cases[] = {
      {FillMethod::Radial360, FillOrigin::Top, FillDirection::Clockwise, 0.25f, {{0.5f, 0.5f}}, {{-0.5f, 0.5f}, {0.5f, -0.5f}}},
      {FillMethod::Radial360, FillOrigin::Top, FillDirection::Clockwise, 0.75f,
       {{0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}}, {{-0.5f, 0.5f}}},
      {FillMethod::Radial360, FillOrigin::Top, FillDirection::CounterClockwise, 0.25f, {{-0.5f, 0.5f}}, {{0.5f, 0.5f}}},
      {FillMethod::Radial360, FillOrigin::Top, FillDirection::Clockwise, 0.0f, {}, {{0.5f, 0.5f}, {-0.5f, -0.5f}}},
      {FillMethod::Horizontal, FillOrigin::Left, FillDirection::Clockwise, 0.5f, {{-0.5f, 0.0f}}, {{0.5f, 0.0f}}},
      {FillMethod::Vertical, FillOrigin::Bottom, FillDirection::Clockwise, 0.25f, {{0.0f, -0.8f}}, {{0.0f, 0.0f}}},
  };
  Image& image = Square(canvas, "imgGauge", colors::kWhite);
  // One image serves all the cases, so each case sets all four properties and inherits nothing
  // from the one before.
  for (const Case& c : cases) {
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillDirection(c.direction);
    image.SetFillAmount(c.amount);
    Draw();
    for (Vector2 probe : c.filled) {
      // 200 is half the side of the 400 square and turns the fractions into canvas units: (0.5,
      // 0.5) becomes (100, 100).
      EXPECT_THAT(PixelAt(probe * 200), LooksLike(colors::kWhite)) << c.amount << " at " << probe.x << "," << probe.y;
    }
    for (Vector2 probe : c.empty) {
      EXPECT_THAT(PixelAt(probe * 200), LooksLike(colors::kBlack)) << c.amount << " at " << probe.x << "," << probe.y;
    }
  }
}

TEST_F(DrawTest, RoundedCornersLeaveTheCornersEmpty) {
  Square(canvas, "pPanel", colors::kWhite).SetCornerRadius(100);
  Draw();
  // The corner's circle is centred at (100, 100) with radius 100. This probe is about 127 away
  // from that centre and so outside the shape, while (190, 0) lies on the straight part of the
  // edge.
  EXPECT_THAT(PixelAt({190, 190}), LooksLike(colors::kBlack));
  EXPECT_THAT(PixelAt({190, 0}), LooksLike(colors::kWhite));
  EXPECT_THAT(PixelAt({0, 0}), LooksLike(colors::kWhite));
}

TEST_F(DrawTest, UnchangedTextIsNotRenderedAgain) {
  Label& label = UiFactory::CreateLabel(canvas, "lblQues", "Thủ đô của Việt Nam là <b>thành phố</b> nào?", 48,
                                        {900, 200});
  Draw();
  EXPECT_GT(ui.LastDrawStats().textRenders, 0);
  EXPECT_TRUE(AnythingDrawnAround({0, 0}, {450, 100}));
  // The statistics cover one draw and do not add up, so zero here means that the texture of the
  // first draw was used again.
  Draw();
  EXPECT_EQ(ui.LastDrawStats().textRenders, 0);
  label.SetAlpha(0.5f);
  Draw();
  EXPECT_EQ(ui.LastDrawStats().textRenders, 0) << "opacity is applied when drawing";
  label.SetColor(Color::FromBytes(247, 179, 45));
  Draw();
  EXPECT_GT(ui.LastDrawStats().textRenders, 0) << "the texture carries the colour";
  Draw();
  EXPECT_EQ(ui.LastDrawStats().textRenders, 0);
  label.SetText("Hà Nội");
  Draw();
  EXPECT_GT(ui.LastDrawStats().textRenders, 0);
}

TEST_F(DrawTest, NullCharactersDrawNothing) {
  // The s suffix keeps all three null characters. A plain literal turned into a string would end
  // at the first one and test an empty text instead.
  UiFactory::CreateLabel(canvas, "lblAnswer", "\0\0\0"s, 48, {900, 200});
  Draw();
  EXPECT_EQ(ui.LastDrawStats().textRenders, 0);
  EXPECT_FALSE(AnythingDrawnAround({0, 0}, {450, 100}));
}

TEST_F(DrawTest, WorldSpritesDrawUnderTheCanvas) {
  // Four opaque red pixels, four bytes each in the order red, green, blue, alpha.
  auto sprite = Sprite::FromPixels(2, 2, std::vector<std::uint8_t>{255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255});
  ASSERT_NE(sprite, nullptr);
  sprite->SetPixelsPerUnit(0.2f);  // 2 pixels, 10 units: the whole view height
  world.CreateObject("MainCamera")->AddComponent<Camera>();
  auto* splash = world.CreateObject("Splash")->AddComponent<SpriteRenderer>();
  splash->SetSprite(sprite);
  EXPECT_EQ(splash->BoundsSize(), (Vector2{10, 10}));
  Square(canvas, "imgOver", kGreen);
  Draw();
  // The centre is covered by the green square. (400, 400) lies beyond its edge at 200, so the
  // world sprite shows there.
  EXPECT_THAT(PixelAt({0, 0}), LooksLike(kGreen));
  EXPECT_THAT(PixelAt({400, 400}), LooksLike(kRed));

  splash->SetColor(kRed.WithAlpha(0.0f));
  Draw();
  EXPECT_THAT(PixelAt({400, 400}), LooksLike(colors::kBlack)) << "a faded-out picture shows the camera's background";
}

TEST(DrawLetterbox, TheCanvasKeepsItsAspectInASquareWindow) {
  OffscreenTarget target(960, 960);
  World world(1);
  world.GetScreen().SetSize(960, 960);
  UiSystem& ui = UiSystem::Install(world, std::string(TRITHUC_ASSETS_DIR) + "/resources");
  GameObject& canvas = UiFactory::CreateCanvas(world);
  Image& cover = UiFactory::CreateImage(canvas, "imgCover", colors::kWhite, {});
  // The image is created with a zero size; Fill is what stretches it over the canvas, as the
  // probes close to both edges need.
  UiFactory::Fill(cover.GetRect());
  target.Clear();
  ui.Draw(target.Renderer());
  // The canvas is 1080 × 1920 scaled by 0.5: 540 pixels wide, centred.
  EXPECT_THAT(target.PixelAt(480, 480), LooksLike(colors::kWhite));
  // The scale is the smaller of 960 / 1080 and 960 / 1920. The bars are (960 - 540) / 2 = 210
  // pixels wide, so the canvas runs from x = 210 to 750, and the probes sit 5 pixels to either
  // side of those edges.
  EXPECT_THAT(target.PixelAt(215, 480), LooksLike(colors::kWhite));
  EXPECT_THAT(target.PixelAt(205, 480), LooksLike(colors::kBlack));
  EXPECT_THAT(target.PixelAt(755, 480), LooksLike(colors::kBlack));
  // Window y runs down from the top and canvas y up from the centre, so the canvas's upper left
  // corner is (-540, 960).
  EXPECT_EQ(world.GetScreen().WindowToCanvas({210, 0}), (Vector2{-540, 960}));
}

}  // namespace
}  // namespace engine
