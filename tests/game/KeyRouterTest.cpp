// Keys that press buttons: Enter the one primary button on screen, Escape the play
// screen's menu button or the settings panel's continue, always through the button's own
// handlers and only where the pointer could press it too.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GameTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerInput.h"
#include "game/scene/Theme.h"

namespace {

using gametest::GameRun;

TEST(Keys, EnterPressesTheMenusPlayButton) {
  GameRun run;
  run.Play([](GameRun& game) {
    game.PastSplash();
    game.Key("return");
    EXPECT_TRUE(game.IsActive("pTut")) << "a first Play opens the tutorial";
    EXPECT_FALSE(game.IsActive("pMenu"));
  });
}

TEST(Keys, ABoundButtonThePointerCouldNotPressIsNotPressed) {
  struct Case {
    const char* name;
    std::function<void(GameRun&)> block;
  };
  const Case cases[] = {
      {"pointer input off",
       [](GameRun& game) { game.World().FindObjectOfType<engine::PointerInput>(true)->SetEnabled(false); }},
      {"button not pressable",
       [](GameRun& game) { game.Find("pMenu/btnPlay")->GetComponent<engine::Button>()->SetInteractable(false); }},
      {"covered by a veil", [](GameRun& game) { Theme::Veil(*game.Find("MAIN_SCENE"), "imgCover"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameRun run;
    run.Play([&c](GameRun& game) {
      game.PastSplash();
      c.block(game);
      game.Key("return");
      game.Key("keypad enter");
      EXPECT_TRUE(game.IsActive("pMenu"));
      EXPECT_FALSE(game.IsActive("pTut"));
    });
  }
}

TEST(Keys, EscapeClosesTheSettingsPanelInFrontAndThenOpensItAgainFromThePlayScreen) {
  GameRun run;
  run.Play([](GameRun& game) {
    game.PastSplash();
    game.Scene()->ShowPlayPanel();
    game.Wait(1.0);
    game.Key("escape");
    ASSERT_TRUE(game.IsActive("pSetting")) << "the play screen's menu button opens the settings";
    // Both panels bind Escape; only the settings panel in front is reachable.
    game.Key("escape");
    EXPECT_FALSE(game.IsActive("pSetting"));
    EXPECT_TRUE(game.IsActive("pPlay"));
    game.Key("escape");
    EXPECT_TRUE(game.IsActive("pSetting"));
  });
}

}  // namespace
