/*
 * Checks the kit's adverts with the second network as the sole provider, inside the test process.
 * A test builds an AdsKit from an altered configuration, steps it until the wanted adverts are
 * ready, asks the kit for a show and then acts as the viewer through the stage. The recorder
 * collects the bus events as text, with a payload such as true or false after the name. Results
 * arrive over later frames, so a few steps must pass between an action and the check of its
 * events.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AdsKitSupport.h"
#include "engine/ui/RectTransform.h"

namespace kittest {
namespace {

// The second network alone in every order.
nlohmann::json SecondNetworkOnly() {
  nlohmann::json config = BothNetworks();
  // The first network is switched off and also left out of the three orders, so it can neither
  // load nor serve as a fallback.
  config["AdsModel"]["Admob"]["IsOn"] = 0;
  for (const char* order : {"BannerOrder", "InterstitialOrder", "RewardVideoOrder"}) config["AdsModel"][order] = {"unity"};
  return config;
}

void ShowVideo(AdsKit& kit) {
  kit.Ads().ShowRewardVideo("ADS_CODE_REVIVE");
  // The frames let the show begin before the caller finishes or closes it on the stage.
  kit.Step(10);
}

void ShowInterstitial(AdsKit& kit) {
  kit.Ads().ShowInterstitial(false);
  kit.Step(10);
}

TEST(AdsUnity, EachPlacementsBusEventsArriveOnTheMainThreadInTheirOrder) {
  struct Case {
    const char* name;
    std::function<void(AdsKit&)> act;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"a video watched to its end",
       [](AdsKit& kit) {
         ShowVideo(kit);
         kit.Stage().Finish();
       },
       {"ADS_VIDEO_SHOWING", "ADS_VIDEO_FINISHED", "ADS_VIDEO_REWARDED true", "ADS_VIDEO_CLOSED"}},
      {"a video skipped",
       [](AdsKit& kit) {
         ShowVideo(kit);
         kit.Stage().Close();
       },
       {"ADS_VIDEO_SHOWING", "ADS_VIDEO_SKIPED", "ADS_VIDEO_REWARDED false", "ADS_VIDEO_CLOSED"}},
      {"a video that fails to show",
       [](AdsKit& kit) {
         // The failure is armed before the request because it applies to the next show. No frames
         // are stepped here, as the shared loop does that after the action.
         kit.House().FailNextShow();
         kit.Ads().ShowRewardVideo("ADS_CODE_REVIVE");
       },
       {"ADS_VIDEO_FAILED", "ADS_VIDEO_REWARDED false", "ADS_VIDEO_CLOSED"}},
      {"an interstitial watched until closable",
       [](AdsKit& kit) {
         ShowInterstitial(kit);
         kit.Stage().Finish();
       },
       {"ADS_INTERSITITIAL_SHOW", "ADS_INTERSITITIAL_CLOSE"}},
      {"an interstitial closed at once",
       [](AdsKit& kit) {
         ShowInterstitial(kit);
         kit.Stage().Close();
       },
       {"ADS_INTERSITITIAL_SHOW", "ADS_INTERSITITIAL_CLOSE"}},
  };
  for (const Case& c : cases) {
    // Each case has its own kit and recorder, so no loaded advert or event carries over from the
    // case before.
    AdsKit kit(SecondNetworkOnly());
    AdsBusRecorder bus;
    // Both kinds must be ready, since a case may ask for either one.
    ASSERT_TRUE(kit.StepUntil([&] { return kit.Ads().IsReadyRewarded() && kit.Ads().IsReadyIntersitital(); }));
    c.act(kit);
    kit.Step(3);
    EXPECT_EQ(bus.Events(), c.events) << c.name;
    EXPECT_TRUE(bus.AllOnMainThread()) << c.name;
  }
}

TEST(AdsUnity, AShowThatFailsAfterARewardedVideoReportsNoReward) {
  AdsKit kit(SecondNetworkOnly());
  AdsBusRecorder bus;
  ASSERT_TRUE(kit.StepUntil([&] { return kit.Ads().IsReadyRewarded(); }));
  ShowVideo(kit);
  kit.Stage().Finish();
  // The first video is used up, so the second show has to wait for a new one to load.
  ASSERT_TRUE(kit.StepUntil([&] { return kit.Ads().IsReadyRewarded(); }));
  // Dropping the first show's events leaves only those of the failed one. A reward of true
  // remembered from the first video would then show up in the exact list below.
  bus.Clear();

  kit.House().FailNextShow();
  kit.Ads().ShowRewardVideo("ADS_CODE_REVIVE");
  kit.Step(3);
  EXPECT_EQ(bus.Events(), (std::vector<std::string>{"ADS_VIDEO_FAILED", "ADS_VIDEO_REWARDED false", "ADS_VIDEO_CLOSED"}));
}

TEST(AdsUnity, TheBannerSitsAtTheTopCentreForPositionZeroAndTheBottomCentreForAnyOther) {
  // The anchor's y is 1 at the top edge and 0 at the bottom. Position 5 shows that values beyond 1
  // also mean the bottom.
  for (const auto& [position, anchorY] : std::vector<std::pair<int, float>>{{0, 1.0f}, {1, 0.0f}, {5, 0.0f}}) {
    nlohmann::json config = SecondNetworkOnly();
    config["AdsModel"]["BannerPosition"] = position;
    AdsKit kit(config);
    ASSERT_TRUE(kit.StepUntil([&] { return kit.Stage().IsBannerShown("unity"); })) << position;
    const engine::GameObject* banner = kit.World().Find("HOUSE_ADS")->FindChild("pAdBanner-unity");
    EXPECT_EQ(banner->GetComponent<engine::RectTransform>()->AnchorMin().y, anchorY) << position;
  }
}

TEST(AdsUnity, TheIdentifiersAreTrimmedAndAFinishedPlacementIsKnownByItsTrimmedName) {
  nlohmann::json config = SecondNetworkOnly();
  config["AdsModel"]["Unity"]["GameId"] = " game ";
  config["AdsModel"]["Unity"]["RewardedID"] = "\trewarded-placement ";
  AdsKit kit(config);
  AdsBusRecorder bus;
  ASSERT_TRUE(kit.StepUntil([&] { return kit.Ads().IsReadyRewarded(); }));
  // The tab in front and the space behind are both gone, while the hyphen inside the name stays.
  EXPECT_EQ(kit.Ads().UnityAds()->Data()->RewardedID, "rewarded-placement");
  ShowVideo(kit);
  kit.Stage().Finish();
  kit.Step(3);
  // The closed event ends the sequence of a finished video, so finding it last shows that the
  // ending was matched to the trimmed placement.
  EXPECT_EQ(bus.Events().back(), "ADS_VIDEO_CLOSED");
}

}  // namespace
}  // namespace kittest
