// The splash screen: its phases stepped frame by frame (time left over at a phase's end
// carries into the next), and its picture fitted to or stretched over the camera's view.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteRenderer.h"
#include "game/SplashScreen.h"

namespace {

using gametest::GameRun;

float Opacity(engine::GameObject& splash) { return splash.GetComponent<engine::SpriteRenderer>()->GetColor().a; }

// A splash of its own over a stand-in interface, with a picture of `width` × `height`
// pixels at 100 pixels per world unit.
struct OwnSplash {
  engine::GameObject* container;
  engine::GameObject* splash;
  engine::Ref<engine::GameObject> alive;

  OwnSplash(GameRun& run, SplashScreen::Setup setup, int width = 72, int height = 128) {
    container = run.World().CreateObject("interface");
    splash = run.World().CreateObject("splash");
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4), 255);
    splash->AddComponent<engine::SpriteRenderer>()->SetSprite(engine::Sprite::FromPixels(width, height, pixels));
    setup.containerUI = container;
    splash->AddComponent<SplashScreen>(setup);
    alive = splash;
  }
};

TEST(Splash, TheDefaultsShowThePictureAfterOneSecondFadeAfterTwoAndEndAfterThree) {
  GameRun run;
  run.Play([](GameRun& game) {
    engine::GameObject* splash = game.Find("SplashScreen");
    ASSERT_NE(splash, nullptr);
    engine::Ref<engine::GameObject> alive(splash);
    EXPECT_EQ(game.Find("MAIN_SCENE"), nullptr) << "the interface is hidden from the start";
    game.Step(30);
    EXPECT_NEAR(Opacity(*splash), 0.5f, 1e-4f);
    game.Step(31);  // 61 frames: past one second
    EXPECT_FLOAT_EQ(Opacity(*splash), 1.0f);
    game.Step(58);  // 119 frames: still staying
    EXPECT_FLOAT_EQ(Opacity(*splash), 1.0f);
    game.Step(31);  // 150 frames: half-way through the fade-out
    EXPECT_NEAR(Opacity(*splash), 0.5f, 1e-3f);
    game.Step(28);  // 178 frames
    EXPECT_TRUE(alive);
    EXPECT_EQ(game.Find("MAIN_SCENE"), nullptr);
    game.Step(4);  // 182 frames: past three seconds
    EXPECT_FALSE(alive);
    EXPECT_NE(game.Find("MAIN_SCENE"), nullptr);
    EXPECT_TRUE(game.IsActive("pMenu"));
  });
}

TEST(Splash, AFadeOutOfItsOwnLengthGoesSmoothlyFromOneToZero) {
  GameRun run;
  run.Play([](GameRun& game) {
    game.PastSplash();
    OwnSplash own(game, {nullptr, 0.5f, 0.5f, 2.0f, false});
    game.Step(60);  // fade-in and stay done
    float last = Opacity(*own.splash);
    EXPECT_NEAR(last, 1.0f, 0.01f);
    for (int frame = 1; frame <= 119; ++frame) {
      game.Step();
      const float now = Opacity(*own.splash);
      EXPECT_LT(now, last);
      EXPECT_NEAR(now, 1.0f - frame / 120.0f, 1e-3f);
      last = now;
    }
    EXPECT_TRUE(own.alive);
    game.Step(2);
    EXPECT_FALSE(own.alive);
    EXPECT_TRUE(own.container->ActiveSelf());
  });
}

TEST(Splash, OneFrameLongerThanAllThreePhasesEndsItInThatFrame) {
  GameRun run;
  run.Play([](GameRun& game) {
    game.PastSplash();
    OwnSplash own(game, {});
    EXPECT_FALSE(own.container->ActiveSelf());
    game.World().Step(3.5);
    EXPECT_FALSE(own.alive);
    EXPECT_TRUE(own.container->ActiveSelf());
  });
}

TEST(Splash, APictureOfAnotherShapeFitsInsideTheViewOrIsStretchedOverIt) {
  // The headless screen is 540 × 960 and the camera's view 10 units high: 5.625 × 10.
  struct Case {
    bool scaleToFill;
    float x, y;
  };
  for (const Case& c : {Case{false, 5.625f, 5.625f}, Case{true, 5.625f, 10.0f}}) {
    SCOPED_TRACE(c.scaleToFill);
    GameRun run;
    run.Play([&c](GameRun& game) {
      SplashScreen::Setup setup;
      setup.scaleToFill = c.scaleToFill;
      OwnSplash own(game, setup, 100, 100);
      const engine::Vector2 size = own.splash->GetComponent<engine::SpriteRenderer>()->BoundsSize();
      EXPECT_NEAR(size.x, c.x, 1e-4f);
      EXPECT_NEAR(size.y, c.y, 1e-4f);
    });
  }
}

}  // namespace
