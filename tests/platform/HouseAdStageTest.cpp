/*
 * Checks which app the house advert stage promotes at each show and what its card then displays.
 * The fixture writes a real picture into a temporary resource folder, installs the UI system on
 * that folder and then installs the house adverts. The test opens and closes the stage in turn and
 * reads the card's widgets back from the scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/TempDir.h"

#include "AdsTestSupport.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace adstest {
namespace {

// A scene whose resources hold one picture, "Textures/Suggest/shipped".
class ShippedPicture : public ::testing::Test {
 protected:
  ShippedPicture() {
    std::filesystem::create_directories(folder / "Textures/Suggest");
    engine::OffscreenTarget picture(8, 8);
    picture.Clear(engine::colors::kWhite);
    picture.SavePng(folder / "Textures/Suggest/shipped.png");
    engine::UiSystem::Install(world, folder.Path());
    engine::UiFactory::CreateCanvas(world);
    house = &platform::HouseAds::Install(world, TestSettings());
  }

  engine::GameObject* Card(std::string_view part) {
    return world.Find("HOUSE_ADS")->FindChild(std::string("pAdOverlay/pAdCard/") + std::string(part));
  }

  // Declared before the world, so the world is destroyed first and its resource folder outlives
  // it.
  testing_support::TempDir folder;
  engine::World world{1};
  platform::HouseAds* house = nullptr;
};

TEST_F(ShippedPicture, TheCardShowsAShippedPictureElseTheInitialsAndTheAppsTakeTurns) {
  house->SetPromotions({{"Ghép Chữ Vui", "Textures/Suggest/shipped"}, {"Toán Nhanh", "Textures/Suggest/missing"}});
  platform::HouseAdStage& stage = house->Stage();
  const auto presented = [&] {
    const auto* picture = Card("imgAdPicture")->GetComponent<engine::Image>();
    // Gives the name followed by "picture" when a sprite is set, then the initials, so a picture
    // with leftover initials would fail too.
    return Card("lblAdName")->GetComponent<engine::Label>()->Text() + " " + (picture->GetSprite() ? "picture" : "") +
           Card("imgAdPicture/lblInitials")->GetComponent<engine::Label>()->Text();
  };

  ASSERT_TRUE(stage.Show("admob", platform::AdKind::Interstitial, {}));
  EXPECT_EQ(presented(), "Ghép Chữ Vui picture");
  stage.Close();
  ASSERT_TRUE(stage.Show("admob", platform::AdKind::Interstitial, {}));
  EXPECT_EQ(presented(), "Toán Nhanh TN");
  stage.Close();
  // The third show wraps round to the first app, although the advert kind has changed: the kinds
  // share one turn.
  ASSERT_TRUE(stage.Show("admob", platform::AdKind::Rewarded, {}));
  EXPECT_EQ(presented(), "Ghép Chữ Vui picture");
}

}  // namespace
}  // namespace adstest
