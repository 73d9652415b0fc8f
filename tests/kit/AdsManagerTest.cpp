/*
 * Checks how the ads manager picks networks, limits interstitials and times its pauses, using fake
 * adapters in place of real ones. A test sets flags for what is loaded, calls the manager, and
 * reads the calls the fakes noted. Start() has to attach the fakes before the manager's Init, and
 * flags are set after Start() because it makes new fakes. Effects that go through the kit's queue
 * or timers appear only once frames are stepped; requests made without a step between them see no
 * pause.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsKitSupport.h"

namespace kittest {
namespace {

using Pelikit::SAdsManager;

// A network adapter that loads nothing by itself: the test says what is loaded, and
// the adapter notes what the ads manager asks of it.
template <class Network>
class FakeNetwork : public Network {
 public:
  // What the fake claims to have loaded. Showing an advert does not clear its flag, so it stays
  // ready until the test changes it.
  bool banner = false;
  bool interstitial = false;
  bool rewarded = false;
  std::vector<std::string> calls;

  // None of these overrides calls the base class, so no network is reached and nothing but the
  // note is left behind.
  void Init() override { calls.push_back("Init"); }
  void RequestAds() override { calls.push_back("RequestAds"); }
  void RequestAdsBanner() override { calls.push_back("RequestAdsBanner"); }
  void RequestAdsIntersitial() override { calls.push_back("RequestAdsIntersitial"); }
  void RequestAdsRewardVideo() override { calls.push_back("RequestAdsRewardVideo"); }
  void ShowBanner() override { calls.push_back("ShowBanner"); }
  void HideBanner() override { calls.push_back("HideBanner"); }
  void ShowInterstitial() override { calls.push_back("ShowInterstitial"); }
  void ShowRewardVideo() override { calls.push_back("ShowRewardVideo"); }
  bool IsLoadedBanner() override { return banner; }
  bool IsLoadedInterstitial() override { return interstitial; }
  bool IsLoadedRewardVideo() override { return rewarded; }

  int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
};

using FakeFirst = FakeNetwork<Pelikit::AdsAdMob>;
using FakeSecond = FakeNetwork<Pelikit::AdsUnity>;

// The kit started over `config` without the libraries, and the ads manager started with
// fake adapters attached ahead of it (it keeps an adapter it finds on its object).
class AdsManager : public ::testing::Test {
 protected:
  // May be called again within a test: emplace destroys the old kit with its fakes, then first and
  // second are pointed at new ones with empty call lists.
  void Start(const nlohmann::json& config = BothNetworks()) {
    kit.emplace(config, std::nullopt);
    // Ads() makes the manager without starting it. No frame may run before the fakes are attached,
    // or the manager would start without them.
    engine::GameObject& object = kit->Ads().GetGameObject();
    first = object.AddComponent<FakeFirst>();
    second = object.AddComponent<FakeSecond>();
    kit->Ads().Init(false);
  }
  SAdsManager& Ads() { return kit->Ads(); }

  std::optional<AdsKit> kit;
  // Owned by the manager's object and valid only as long as the current kit.
  FakeFirst* first = nullptr;
  FakeSecond* second = nullptr;
};

TEST_F(AdsManager, StartUpTakesItsSwitchesAndAdaptersFromTheConfiguration) {
  Start();
  EXPECT_FALSE(Ads().DisableAds());
  EXPECT_EQ(Ads().AdmobAds(), first);
  EXPECT_EQ(Ads().UnityAds(), second);
  EXPECT_EQ(first->calls, (std::vector<std::string>{"Init", "RequestAds"}));
  EXPECT_EQ(second->calls, (std::vector<std::string>{"Init", "RequestAds"}));

  nlohmann::json off = BothNetworks();
  off["AdsModel"]["IsOn"] = 0;
  off["AdsModel"]["Unity"]["IsOn"] = 2;
  off["AdsModel"]["BannerOrder"] = nlohmann::json::array();
  Start(off);
  EXPECT_TRUE(Ads().DisableAds());
  // The empty order turns banners off. Interstitials keep their order and so are not disabled
  // themselves, even with advertising as a whole off.
  EXPECT_TRUE(Ads().DisableBanner());
  EXPECT_FALSE(Ads().DisableIntersitial());
  EXPECT_EQ(first->calls, std::vector<std::string>{"Init"}) << "made with ads off, but asked for nothing";
  EXPECT_EQ(Ads().UnityAds(), nullptr) << "a switch counts as on only when it is 1";
}

TEST_F(AdsManager, WithoutAConfigurationEverythingStaysOff) {
  // A null value is dumped as the text "null", so there is no AdsModel to read.
  kit.emplace(nlohmann::json(), std::nullopt);
  // Here the first frame starts the manager, not a direct Init.
  kit->Step();
  EXPECT_TRUE(Ads().IsInited());
  EXPECT_TRUE(Ads().DisableAds());
  EXPECT_EQ(Ads().AdmobAds(), nullptr);
  Ads().ShowRewardVideo("ADS_CODE_REVIVE");
  Ads().ShowInterstitial(false);
  EXPECT_FALSE(Ads().IsReadyRewarded());
  EXPECT_FALSE(Ads().RewardCode.has_value());
}

TEST_F(AdsManager, ANetworkNameIsTrimmedAndComparedInAnyCase) {
  Start();
  // Blanks are cut at both ends only: " ADMOB " matches, while "ad mob" keeps its inner space and
  // finds nothing.
  const std::vector<std::pair<std::string, Pelikit::IAds*>> cases = {
      {"admob", first},  {" ADMOB ", first}, {"\tAdMob\n", first}, {"unity", second}, {" Unity", second},
      {"ad mob", nullptr}, {"other", nullptr}, {"", nullptr}};
  for (const auto& [name, expected] : cases) EXPECT_EQ(Ads().GetAdsByName(name), expected) << "'" << name << "'";
}

TEST_F(AdsManager, FrequencyZeroServesAboutOneRequestInAHundredAndIsFrequencyFalseIgnoresIt) {
  struct Case {
    int frequency;
    bool isFrequency;
    int low, high;  // shows out of 10000 requests
  };
  // The chance of a show is (frequency + 1) in 100: 0 gives about 100 of 10000, 49 about 5000, and
  // 99 all of them. The random rows allow about four standard deviations either way, so a correct
  // draw rarely fails.
  const Case cases[] = {{0, true, 60, 140}, {0, false, 10000, 10000}, {49, true, 4800, 5200}, {99, true, 10000, 10000}};
  for (const Case& c : cases) {
    nlohmann::json config = BothNetworks();
    config["AdsModel"]["InterstitialFrequency"] = c.frequency;
    Start(config);
    first->interstitial = true;
    // No frame runs between the requests, so the pause after a show never starts.
    for (int i = 0; i < 10000; ++i) Ads().ShowInterstitial(c.isFrequency);
    const int shows = first->Count("ShowInterstitial");
    EXPECT_GE(shows, c.low) << c.frequency << " " << c.isFrequency;
    EXPECT_LE(shows, c.high) << c.frequency << " " << c.isFrequency;
  }
}

TEST_F(AdsManager, ARewardedVideoHoldsInterstitialsBackForThirtySecondsButNotOtherVideos) {
  Start();
  first->interstitial = true;
  first->rewarded = true;
  Ads().ShowRewardVideo("ADS_CODE_REVIVE");
  EXPECT_EQ(Ads().RewardCode, "ADS_CODE_REVIVE");
  EXPECT_FALSE(Ads().WaitInterstitialAds()) << "the pause is set through the kit manager's queue";
  // Runs the queued call that sets the pause. The 30 seconds, 1800 frames at 60 a second, count
  // from here.
  kit->Step();
  ASSERT_TRUE(Ads().WaitInterstitialAds());
  const std::uint64_t paused = kit->Frame();

  Ads().ShowInterstitial(false);
  // Queues a second pause, which starts one frame later than the first and would by itself end at
  // frame 1801.
  Ads().ShowRewardVideo("VIDEO_REWARDED_CODE_DAILY");
  EXPECT_EQ(first->Count("ShowInterstitial"), 0);
  EXPECT_EQ(first->Count("ShowRewardVideo"), 2);
  EXPECT_EQ(Ads().RewardCode, "VIDEO_REWARDED_CODE_DAILY");

  // Reaches frame 1799, the last one still inside the first pause; the single step after it makes
  // 1800.
  kit->Step(1799);
  Ads().ShowInterstitial(false);
  EXPECT_EQ(first->Count("ShowInterstitial"), 0) << "frame " << kit->Frame() - paused << " of the pause";
  kit->Step();
  EXPECT_FALSE(Ads().WaitInterstitialAds()) << "the first timer to end clears the pause";
  Ads().ShowInterstitial(false);
  EXPECT_EQ(first->Count("ShowInterstitial"), 1);
}

TEST_F(AdsManager, TheBannerWalkSkipsAnUnconfiguredNetworkAndOneWithoutABanner) {
  nlohmann::json config = BothNetworks();
  config["AdsModel"]["BannerOrder"] = {"unity", "admob"};
  // The fake is still attached, but a network switched off is not used, so the walk moves on to
  // the next name.
  config["AdsModel"]["Unity"]["IsOn"] = 0;
  Start(config);
  first->banner = true;
  Ads().ShowBanner(false);
  EXPECT_EQ(first->Count("ShowBanner"), 1);

  // Now the second network is on but its banner flag is false, so it is passed over for a
  // different reason.
  config["AdsModel"]["Unity"]["IsOn"] = 1;
  Start(config);
  first->banner = true;
  Ads().ShowBanner(false);
  EXPECT_EQ(first->Count("ShowBanner"), 1);
  EXPECT_EQ(second->calls, (std::vector<std::string>{"Init", "RequestAds"})) << "a banner walk requests nothing";
}

TEST_F(AdsManager, ARewardedRequestWithNothingLoadedAsksEveryNetworkToLoadAndChangesNothing) {
  Start();
  AdsBusRecorder bus;
  Ads().ShowRewardVideo("ADS_CODE_REVIVE");
  // Leaves time for a queued pause or event to come through, so the checks below would notice one.
  kit->Step(2);
  EXPECT_EQ(first->Count("RequestAdsRewardVideo"), 1);
  EXPECT_EQ(second->Count("RequestAdsRewardVideo"), 1);
  EXPECT_EQ(first->Count("ShowRewardVideo") + second->Count("ShowRewardVideo"), 0);
  EXPECT_FALSE(Ads().RewardCode.has_value());
  EXPECT_FALSE(Ads().WaitInterstitialAds());
  EXPECT_TRUE(bus.Events().empty());
}

TEST_F(AdsManager, AChoiceIsKeptWhileItsAdvertIsLoadedAndTheNetworksPassedOverAreAskedToLoad) {
  Start();
  second->interstitial = true;
  // The walk asks the first network to load, then shows the second's advert. No frame is stepped
  // in this test, so the pause after a show cannot block the later request.
  Ads().ShowInterstitial(false);
  EXPECT_EQ(first->Count("RequestAdsIntersitial"), 1) << "the first network had none";
  EXPECT_EQ(second->Count("ShowInterstitial"), 1);

  first->interstitial = true;
  EXPECT_TRUE(Ads().IsReadyIntersitital());
  EXPECT_EQ(first->Count("RequestAdsIntersitial"), 1) << "the stored choice is kept while loaded";
  // With the stored choice empty, the readiness test walks the order again and settles on the
  // first network.
  second->interstitial = false;
  EXPECT_TRUE(Ads().IsReadyIntersitital());
  Ads().ShowInterstitial(false);
  EXPECT_EQ(first->Count("ShowInterstitial"), 1) << "chosen again once the stored one had none";
}

TEST_F(AdsManager, TheBannerShowsTwoSecondsAfterTheManagersFirstFrame) {
  Start();
  first->banner = true;
  kit->Step();
  const std::uint64_t firstFrame = kit->Frame();
  // 119 frames after the first, one short of two seconds at 60 frames a second.
  kit->Step(119);
  EXPECT_EQ(first->Count("ShowBanner"), 0) << "frame " << kit->Frame() - firstFrame;
  kit->Step();
  EXPECT_EQ(first->Count("ShowBanner"), 1);
}

TEST_F(AdsManager, AFullScreenRequestWhileAnAdvertIsOnScreenDoesNothing) {
  // Needs the libraries, unlike Start(), because the stage is what knows that an advert is on
  // screen. Only the first fake is attached, so second stays null.
  kit.emplace(BothNetworks(), adstest::TestSettings());
  engine::GameObject& object = kit->Ads().GetGameObject();
  first = object.AddComponent<FakeFirst>();
  Ads().Init(false);
  first->interstitial = true;
  first->rewarded = true;
  // Put on the stage directly, past the manager, so no reward code is stored beforehand.
  ASSERT_TRUE(kit->Stage().Show("unity", platform::AdKind::Rewarded, {}));

  Ads().ShowRewardVideo("ADS_CODE_REVIVE");
  Ads().ShowInterstitial(false);
  // A pause wrongly queued by either request would take effect in this frame.
  kit->Step();
  EXPECT_EQ(first->Count("ShowRewardVideo") + first->Count("ShowInterstitial"), 0);
  EXPECT_FALSE(Ads().RewardCode.has_value()) << "the video on screen keeps its code";
  EXPECT_FALSE(Ads().WaitInterstitialAds());
}

}  // namespace
}  // namespace kittest
