// The small button components: each shows exactly one of its two looks, and flipping
// twice comes back to where it started.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiFactory.h"
#include "game/SearchButton.h"
#include "game/StateButton.h"
#include "game/ToggleButton.h"
#include "game/ToggleSound.h"

namespace {

// Each call makes a separate sprite from the same white pixel, so in a comparison two pictures
// differ only by which object they are, not by how they look.
std::shared_ptr<engine::Sprite> Picture() {
  const std::vector<std::uint8_t> pixel{255, 255, 255, 255};
  return engine::Sprite::FromPixels(1, 1, pixel);
}

class ButtonComponents : public ::testing::Test {
 protected:
  engine::World world{1};
  // Needs world to exist already: members are initialised in the order they are declared, so this
  // line must stay below it.
  engine::GameObject& canvas = engine::UiFactory::CreateCanvas(world);
};

TEST_F(ButtonComponents, ToggleSoundShowsOneLookAndSwitchesBack) {
  ToggleSound& toggle = *canvas.AddComponent<ToggleSound>();
  toggle.gEnable = world.CreateObject("on", &canvas);
  toggle.gDisable = world.CreateObject("off", &canvas);
  // Ends on false, and the two switches below start from there: false to true, then back to false.
  for (bool on : {true, false}) {
    toggle.SetHighlight(on);
    EXPECT_EQ(toggle.IsEnable(), on);
    EXPECT_EQ(toggle.gEnable->ActiveSelf(), on);
    EXPECT_EQ(toggle.gDisable->ActiveSelf(), !on);
  }
  toggle.SwitchState();
  toggle.SwitchState();
  EXPECT_FALSE(toggle.IsEnable());
  EXPECT_TRUE(toggle.gDisable->ActiveSelf());
}

TEST_F(ButtonComponents, ToggleButtonShowsTheSpriteOfItsState) {
  ToggleButton& toggle = *canvas.AddComponent<ToggleButton>();
  toggle.sprEnable = Picture();
  toggle.sprDisable = Picture();
  // The icon and both sprites are assigned before Init, since the check straight after it expects
  // sprEnable on the icon.
  toggle.imgIcon = &engine::UiFactory::CreateImage(canvas, "imgIcon", engine::colors::kWhite, {10, 10});
  toggle.Init(true);
  EXPECT_EQ(toggle.imgIcon->GetSprite(), toggle.sprEnable);
  toggle.SwitchState();
  EXPECT_FALSE(toggle.IsEnable());
  EXPECT_EQ(toggle.imgIcon->GetSprite(), toggle.sprDisable);
}

TEST_F(ButtonComponents, StateButtonTakesPressesExactlyWhenItsOverlayIsHidden) {
  engine::Button& button = engine::UiFactory::CreateButton(canvas, "btnFilter", "50:50", {100, 100});
  StateButton& state = *button.GetGameObject().AddComponent<StateButton>();
  state.myButton = &button;
  // The overlay is a child of the button's own object, so hiding it leaves the button itself
  // active.
  state.imgDisable = &engine::UiFactory::CreateImage(button.GetGameObject(), "imgDisable", engine::colors::kBlack,
                                                     {100, 100});
  // Starting with false makes the second pass prove that Init(true) also undoes a disabled state,
  // hiding the overlay and taking presses again.
  for (bool on : {false, true}) {
    state.Init(on);
    EXPECT_EQ(button.InteractableSelf(), on);
    EXPECT_EQ(state.imgDisable->GetGameObject().ActiveSelf(), !on);
  }
}

TEST_F(ButtonComponents, SearchButtonTintsItsIconAndSwitchFlips) {
  SearchButton& search = *canvas.AddComponent<SearchButton>();
  search.imgIcon = &engine::UiFactory::CreateImage(canvas, "imgIcon", engine::colors::kWhite, {10, 10});
  // Neither tint is the white the icon was created with, so a missing tint fails the checks.
  search.clEnable = engine::Color::FromBytes(247, 179, 45);
  search.clDisable = engine::Color::FromBytes(120, 120, 140);
  search.Init(false);
  EXPECT_EQ(search.imgIcon->GetColor(), search.clDisable);
  // Starts from the false given to Init, so this first flip must enable and the second must bring
  // clDisable back.
  search.Switch();
  EXPECT_TRUE(search.IsEnable());
  EXPECT_EQ(search.imgIcon->GetColor(), search.clEnable);
  search.Switch();
  EXPECT_EQ(search.imgIcon->GetColor(), search.clDisable);
}

}  // namespace
