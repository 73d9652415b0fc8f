/*
 * Drives the first network's adapter through the ads manager against the simulated advertising
 * libraries, with the second network switched off. The tests start a fresh AdsKit, step frames so
 * that adverts load, act through the manager, the adapter or the stage, and read the outcome from
 * the bus recorder, the trace or the adapter itself. Frames must be stepped between an action and
 * its check where the result arrives through the bus.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AdsKitSupport.h"
#include "platform/ads/UnitBannerView.h"
#include "platform/ads/UnitInterstitialAd.h"
#include "platform/ads/UnitRewardedAd.h"

namespace kittest {
namespace {

// Whether the first network has a video and an interstitial loaded. Asked of the adapter:
// the ads manager's readiness test would ask a network without one to load again.
bool Loaded(AdsKit& kit) {
  // Null until the ads manager has started, which happens on the first frame, so StepUntil can
  // poll this from frame zero.
  Pelikit::AdsAdMob* adapter = kit.Ads().AdmobAds();
  return adapter && adapter->IsLoadedRewardVideo() && adapter->IsLoadedInterstitial();
}

// The first network alone in every order.
nlohmann::json FirstNetworkOnly() {
  // BothNetworks() returns a new object on each call, so these edits reach no other test.
  nlohmann::json config = BothNetworks();
  config["AdsModel"]["Unity"]["IsOn"] = 0;
  // The braces make a one-element array, not a plain string.
  for (const char* order : {"BannerOrder", "InterstitialOrder", "RewardVideoOrder"}) config["AdsModel"][order] = {"admob"};
  return config;
}

// Counts load requests since the capture began, start-up ones included, so callers compare it with
// an earlier count.
int Loads(const testing_support::TraceCapture& trace, const std::string& kind) {
  int loads = 0;
  for (const auto& event : trace.Events("ad")) {
    loads += event["kind"] == kind && event["action"] == "load" ? 1 : 0;
  }
  return loads;
}

TEST(AdsAdMob, EachAdvertsBusEventsArriveOnTheMainThreadInTheirOrderAndTheNextAdvertIsRequested) {
  struct Case {
    const char* name;
    std::function<void(AdsKit&)> act;
    std::vector<std::string> events;
    const char* reloaded;  // the kind requested again after the advert, if any
  };
  // Each row gives the exact event sequence: a finished video reports FINISHED before CLOSED, and
  // the reward verdict comes last, after the close.
  const Case cases[] = {
      {"a video watched to its end",
       [](AdsKit& kit) {
         kit.Ads().ShowRewardVideo("ADS_CODE_REVIVE");
         kit.Step(10);
         kit.Stage().Finish();
       },
       {"ADS_VIDEO_SHOWING", "ADS_VIDEO_FINISHED", "ADS_VIDEO_CLOSED", "ADS_VIDEO_REWARDED true"},
       "rewarded"},
      {"a video closed early",
       [](AdsKit& kit) {
         kit.Ads().ShowRewardVideo("ADS_CODE_REVIVE");
         kit.Step(10);
         kit.Stage().Close();
       },
       {"ADS_VIDEO_SHOWING", "ADS_VIDEO_CLOSED", "ADS_VIDEO_REWARDED false"},
       "rewarded"},
      {"a video that fails to show",
       [](AdsKit& kit) {
         // Must be armed before the request, as it applies to the next show only.
         kit.House().FailNextShow();
         kit.Ads().ShowRewardVideo("ADS_CODE_REVIVE");
       },
       {"ADS_VIDEO_FAILED"},
       nullptr},
      {"an interstitial",
       [](AdsKit& kit) {
         kit.Ads().ShowInterstitial(false);
         kit.Step(180);
         kit.Stage().Close();
       },
       {"ADS_INTERSITITIAL_SHOW", "ADS_INTERSITITIAL_CLOSE"},
       "interstitial"},
  };
  for (const Case& c : cases) {
    // The capture comes before the kit so that start-up loads are traced. The recorder comes last,
    // so it is destroyed first and unregisters while the kit is still up.
    testing_support::TraceCapture trace;
    AdsKit kit(FirstNetworkOnly());
    AdsBusRecorder bus;
    ASSERT_TRUE(kit.StepUntil([&] { return Loaded(kit); }));
    // One more frame lets events from loading arrive before Clear() drops them. Clear() keeps the
    // off-thread count, so the thread check below covers start-up too.
    kit.Step();
    bus.Clear();
    // The guard matters: a std::string must not be built from a null pointer.
    const int loadsBefore = c.reloaded ? Loads(trace, c.reloaded) : 0;

    c.act(kit);
    kit.Step(3);
    EXPECT_EQ(bus.Events(), c.events) << c.name;
    EXPECT_TRUE(bus.AllOnMainThread()) << c.name;
    if (c.reloaded) {
      EXPECT_EQ(Loads(trace, c.reloaded), loadsBefore + 1) << c.name;
    }
  }
}

TEST(AdsAdMob, AFailedShowRequestsNoNewVideoAndKeepsTheLoadedOne) {
  testing_support::TraceCapture trace;
  AdsKit kit(FirstNetworkOnly());
  ASSERT_TRUE(kit.StepUntil([&] { return Loaded(kit); }));
  const int loads = Loads(trace, "rewarded");
  kit.House().FailNextShow();
  kit.Ads().ShowRewardVideo("ADS_CODE_REVIVE");
  // Gives a wrongly issued reload time to appear in the trace.
  kit.Step(3);
  // Counted before readiness is asked, because the readiness test would itself request a load if
  // the video were gone.
  EXPECT_EQ(Loads(trace, "rewarded"), loads);
  EXPECT_TRUE(kit.Ads().IsReadyRewarded());
}

TEST(AdsAdMob, TheBannerAndInterstitialIdentifiersAreTrimmedTheRewardedOneIsUsedAsWritten) {
  nlohmann::json config = FirstNetworkOnly();
  config["AdsModel"]["Admob"]["BannerID"] = "  banner-unit\t";
  config["AdsModel"]["Admob"]["InterstitialID"] = "   ";
  config["AdsModel"]["Admob"]["RewardedID"] = " rewarded-unit ";
  testing_support::TraceCapture trace;
  AdsKit kit(config);
  // A fixed number of frames, since Loaded() cannot become true here: one kind has no advert and
  // the other never loads.
  kit.Step(40);
  Pelikit::AdsAdMob& adapter = *kit.Ads().AdmobAds();

  EXPECT_EQ(adapter.Data()->BannerID, "banner-unit");
  EXPECT_EQ(adapter.Data()->RewardedID, " rewarded-unit ");
  EXPECT_TRUE(adapter.IsLoadedBanner());
  ASSERT_NE(adapter.RewardVideo(), nullptr);
  EXPECT_EQ(adapter.RewardVideo()->UnitId(), " rewarded-unit ") << "only trimmed for the blank test";
  EXPECT_FALSE(adapter.IsLoadedRewardVideo()) << "the network knows no unit with blanks";

  EXPECT_EQ(adapter.Interstitial(), nullptr) << "a blank identifier leaves the kind without an advert";
  EXPECT_FALSE(adapter.IsLoadedInterstitial());
  // Showing a kind that has no advert must do nothing rather than use the null pointer.
  adapter.ShowInterstitial();
  EXPECT_FALSE(kit.Stage().IsShowing());
}

TEST(AdsAdMob, TestModeUsesTheLibrarysTestUnitsAndATestRequest) {
  AdsKit kit(FirstNetworkOnly());
  // Attached and flagged before Init, because the manager keeps an adapter it finds on its object
  // and start-up picks the units. The configured "banner-unit" must then give way to the library's
  // own test unit.
  auto* adapter = kit.Ads().GetGameObject().AddComponent<Pelikit::AdsAdMob>();
  adapter->isTest = true;
  kit.Ads().Init(false);
  const platform::AdSettings::TestUnits units;
  EXPECT_EQ(adapter->Data()->BannerID, units.banner);
  EXPECT_EQ(adapter->Data()->InterstitialID, units.interstitial);
  EXPECT_EQ(adapter->Data()->RewardedID, units.rewarded);
  EXPECT_EQ(adapter->Data()->AppID, units.app);

  ASSERT_TRUE(kit.StepUntil([&] { return Loaded(kit); }));
  const platform::UnitAdRequest& request = adapter->RewardVideo()->Request();
  EXPECT_TRUE(request.IsTestRequest());
  EXPECT_EQ(request.TestDevices(), (std::vector<std::string>{"SIMULATOR", "0123456789ABCDEF0123456789ABCDEF"}));
  EXPECT_EQ(request.Keywords(), std::vector<std::string>{"game"});
  EXPECT_EQ(request.GetGender(), platform::UnitAdRequest::Gender::Male);
  EXPECT_EQ(request.Birthday(), (platform::UnitAdRequest::Date{1985, 1, 1}));
  EXPECT_EQ(request.ChildDirected(), false);
  EXPECT_EQ(request.Extras().at("color_bg"), "9B30FF");
  // A bare adapter with isTest left alone, never started, so only the flag separates its request
  // from the one above.
  auto* plain = kit.World().CreateObject("plain")->AddComponent<Pelikit::AdsAdMob>();
  EXPECT_EQ(plain->createAdRequest(), platform::UnitAdRequest()) << "outside test mode the request is empty";
}

}  // namespace
}  // namespace kittest
