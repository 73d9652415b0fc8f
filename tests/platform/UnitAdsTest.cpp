/*
 * Checks the adverts that are created for a single ad unit: interstitials, rewarded videos and
 * banners. Each follows the same path: create it, set its events, load it, step the scene until
 * the load resolves, then show it on the house advert stage. Events are raised on a worker as the
 * scene steps, so a test steps a frame before it reads what was heard, while changes to the stage
 * are visible at once. Frame counts stand for time at 60 frames a second. The driver's switches on
 * `scene.house` force fills and failures, which keeps the outcomes predictable.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AdsTestSupport.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "platform/ads/UnitBannerView.h"
#include "platform/ads/UnitInterstitialAd.h"
#include "platform/ads/UnitRewardedAd.h"

namespace adstest {
namespace {

using platform::UnitAdEvents;
using platform::UnitAdRequest;

// Events that note their names, failures with their messages.
UnitAdEvents Record(Heard& heard) {
  // The callbacks hold `heard` by reference, so it has to outlive whatever events the advert can
  // still raise.
  UnitAdEvents events;
  events.loaded = [&heard] { heard.Add("loaded"); };
  events.failedToLoad = [&heard](const std::string& message) { heard.Add("failedToLoad: " + message); };
  events.opening = [&heard] { heard.Add("opening"); };
  events.failedToShow = [&heard](const std::string&) { heard.Add("failedToShow"); };
  events.userEarnedReward = [&heard](const platform::UnitReward&) { heard.Add("reward"); };
  events.closed = [&heard] { heard.Add("closed"); };
  return events;
}

// Creates an advert and steps the 30 frames that a load takes, then clears the record so that a
// test hears only what follows. It does not check the outcome: without a fill the advert comes
// back not loaded and the failure message is cleared as well.
template <class Ad>
std::shared_ptr<Ad> Loaded(AdsScene& scene, Heard& heard, std::string unit) {
  std::shared_ptr<Ad> ad = Ad::Create(scene.first, std::move(unit));
  ad->SetEvents(Record(heard));
  ad->LoadAd(UnitAdRequest());
  scene.Step(30);
  heard.Clear();
  return ad;
}

// Counts the frames in which the game saw Escape go down, and the game button's clicks.
class GameProbe : public engine::Component {
 public:
  int escapes = 0;

 protected:
  // Runs as part of the game's own frame, so it counts only the key presses that the overlay lets
  // through.
  void Update() override { escapes += GetWorld().GetKeyboard().IsKeyDown("escape") ? 1 : 0; }
};

TEST(UnitAds, ALoadResolvesOnTheWorkerWhenTheLoadDelayHasPassed) {
  AdsScene scene;
  Heard heard;
  auto ad = platform::UnitInterstitialAd::Create(scene.first, "interstitial-unit");
  ad->SetEvents(Record(heard));
  ad->LoadAd(UnitAdRequest());

  // One frame short of the load delay: 29 / 60 s is still below 0.5 s.
  scene.Step(29);
  EXPECT_FALSE(ad->IsLoaded());
  EXPECT_TRUE(heard.Names().empty());
  scene.Step();
  EXPECT_TRUE(ad->IsLoaded()) << "0.5 s after the request, in frame 30";
  EXPECT_EQ(heard.Names(), std::vector<std::string>{"loaded"});
  EXPECT_TRUE(heard.AllOffMainThread());

  const auto traced = scene.trace.Events("ad");
  // One event for the request and one for its outcome.
  ASSERT_EQ(traced.size(), 2u);
  EXPECT_EQ(traced[0], (nlohmann::json{{"network", "admob"}, {"kind", "interstitial"}, {"action", "load"}}));
  EXPECT_EQ(traced[1]["action"], "loaded");
}

TEST(UnitAds, ALoadFailsWithAMessageForAnUnknownUnitAUnitOfAnotherKindAndNoFill) {
  struct Case {
    const char* unit;
    double fillRate;
    const char* message;
  };
  // Unit ids are compared exactly, so the leading space makes a known id unknown. The banner unit
  // is known but of another kind, which gives its own message. With a fill rate of 0 even the
  // right unit gets no advert.
  const Case cases[] = {
      {"no-such-unit", 1.0, "Ad unit 'no-such-unit' is not known to the network"},
      {"banner-unit", 1.0, "Ad unit 'banner-unit' serves banner adverts, not rewarded"},
      {" rewarded-unit", 1.0, "Ad unit ' rewarded-unit' is not known to the network"},
      {"rewarded-unit", 0.0, "No fill: no advert is available for ad unit 'rewarded-unit'"},
  };
  for (const Case& c : cases) {
    platform::AdSettings settings = TestSettings();
    settings.fillRate = c.fillRate;
    // A scene for each case, because the fill rate is part of the settings it is built from.
    AdsScene scene(settings);
    Heard heard;
    auto ad = platform::UnitRewardedAd::Create(scene.first, c.unit);
    ad->SetEvents(Record(heard));
    ad->LoadAd(UnitAdRequest());
    scene.Step(30);
    EXPECT_FALSE(ad->IsLoaded()) << c.unit;
    EXPECT_EQ(heard.Names(), std::vector<std::string>{std::string("failedToLoad: ") + c.message});
  }
}

TEST(UnitAds, TheDriversFillSwitchOverridesTheFillRateFromNowOn) {
  platform::AdSettings settings = TestSettings();
  settings.fillRate = 0.0;
  AdsScene scene(settings);
  Heard heard;
  // The switch wins over a fill rate of 0, which alone would make the load fail.
  scene.house.SetFill(true);
  auto ad = Loaded<platform::UnitRewardedAd>(scene, heard, "rewarded-unit");
  EXPECT_TRUE(ad->IsLoaded());

  scene.house.SetFill(false);
  // The advert from the first load is dropped at the request, not at the outcome, so a failed
  // reload leaves nothing to show.
  ad->LoadAd(UnitAdRequest());
  EXPECT_FALSE(ad->IsLoaded()) << "a new load forgets the advert it had";
  scene.Step(30);
  EXPECT_FALSE(ad->IsLoaded());
  ASSERT_EQ(heard.Names().size(), 1u);
  // `rfind` with position 0 can match only at the start, so this tests for a prefix and leaves the
  // unit name out.
  EXPECT_EQ(heard.Names()[0].rfind("failedToLoad: No fill", 0), 0u);
}

TEST(UnitAds, ALaterLoadSupersedesOneUnderWayAndADestroyedAdvertHearsNothing) {
  AdsScene scene;
  Heard heard;
  auto ad = platform::UnitInterstitialAd::Create(scene.first, "interstitial-unit");
  ad->SetEvents(Record(heard));
  ad->LoadAd(UnitAdRequest());
  scene.Step(15);
  // Replaces the load that was due in frame 30; its own 30 frames end in frame 45. Silence at
  // frame 30 and a single "loaded" at 45 show that just the second one counts.
  ad->LoadAd(UnitAdRequest());
  scene.Step(15);
  EXPECT_TRUE(heard.Names().empty()) << "the first load's outcome is dropped";
  scene.Step(15);
  EXPECT_EQ(heard.Names(), std::vector<std::string>{"loaded"});

  heard.Clear();
  ad->LoadAd(UnitAdRequest());
  // Destroyed with a load under way, so the steps below pass the moment at which it would have
  // resolved.
  ad->Destroy();
  scene.Step(30);
  EXPECT_TRUE(heard.Names().empty());
  EXPECT_FALSE(ad->IsLoaded());
}

TEST(UnitAds, TheExecutorRunsWorkAtTheNextFrameInTheOrderPosted) {
  AdsScene scene;
  std::vector<int> ran;
  scene.first.ExecuteInUpdate([&ran] { ran.push_back(1); });
  scene.first.ExecuteInUpdate([&ran, &scene] {
    ran.push_back(2);
    // Posted from inside running work. It must not join the batch being run, or work that posts
    // itself again would never let the frame end.
    scene.first.ExecuteInUpdate([&ran] { ran.push_back(3); });
  });
  EXPECT_TRUE(ran.empty());
  scene.Step();
  EXPECT_EQ(ran, (std::vector<int>{1, 2})) << "work posted while the executor runs waits a frame";
  scene.Step();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST(UnitAds, InitialisingCompletesOnTheWorkerAtTheNextHandOver) {
  AdsScene scene;
  Heard heard;
  scene.first.Initialize([&heard] { heard.Add("initialised"); });
  // The call returns before the work is done; both the flag and the callback wait for the next
  // frame.
  EXPECT_FALSE(scene.first.IsInitialized());
  scene.Step();
  EXPECT_TRUE(scene.first.IsInitialized());
  EXPECT_EQ(heard.Names(), std::vector<std::string>{"initialised"});
  EXPECT_TRUE(heard.AllOffMainThread());
}

TEST(UnitAds, AnInterstitialCoversTheGameAndBecomesClosableAfterThreeSeconds) {
  AdsScene scene;
  Heard heard;
  auto ad = Loaded<platform::UnitInterstitialAd>(scene, heard, "interstitial-unit");
  // The probe and the click counter stand for the game, so the test can tell whether input gets
  // past the overlay.
  auto* probe = scene.canvas.AddComponent<GameProbe>();
  int clicks = 0;
  auto* button = scene.world.Find("btnGame")->GetComponent<engine::Button>();
  button->onClick.Add(button, [&clicks] { ++clicks; });

  ad->Show();
  EXPECT_FALSE(ad->IsLoaded()) << "a shown advert is spent";
  EXPECT_TRUE(scene.house.Stage().IsShowing());
  // Read straight after `Show`, without a step: the overlay is there within the call.
  EXPECT_FALSE(SameColour(scene.PixelAt({0.0f, -600.0f}), kGameColour)) << "the overlay hides the game";
  scene.Step();
  EXPECT_EQ(heard.Names(), std::vector<std::string>{"opening"});

  // The tap and the key press take a frame each, which is why the later step of 176 reaches frame
  // 179: 1 + 1 + 1 + 176.
  scene.Tap({0.0f, 0.0f});
  scene.Key("escape");
  EXPECT_EQ(clicks, 0) << "the game's button lies under the overlay";
  EXPECT_EQ(probe->escapes, 0) << "the overlay takes the keys";
  EXPECT_TRUE(scene.house.Stage().IsShowing()) << "Escape does nothing before the close button shows";
  // Three frames have passed, so 177 / 60 = 2.95 s remain, and the counter rounds up to 3.
  EXPECT_EQ(scene.AdObject("pAdOverlay/pAdCounter/lblAdCounter")->GetComponent<engine::Label>()->Text(), "3");

  scene.Step(176);  // 179 frames since the show
  EXPECT_FALSE(scene.IsActive("pAdOverlay/btnAdClose"));
  scene.Step();
  EXPECT_TRUE(scene.IsActive("pAdOverlay/btnAdClose")) << "3 s after the show";

  scene.Key("escape");
  EXPECT_FALSE(scene.house.Stage().IsShowing());
  // The closing key press must be used up by the overlay, or the game would react to it in the
  // same frame.
  EXPECT_EQ(probe->escapes, 0) << "the Escape that closes the advert is not the game's";
  scene.Step();
  EXPECT_EQ(heard.Names(), (std::vector<std::string>{"opening", "closed"}));
  EXPECT_TRUE(heard.AllOffMainThread());

  // The same tap and key as before now reach the game, which proves that the earlier zeros came
  // from the overlay and not from a probe that never counts.
  scene.Tap({0.0f, 0.0f});
  scene.Key("escape");
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(probe->escapes, 1);
  EXPECT_TRUE(SameColour(scene.PixelAt({0.0f, -600.0f}), kGameColour));
}

TEST(UnitAds, ARewardedVideoEarnsItsRewardOnlyWhenWatchedToItsEnd) {
  {
    AdsScene scene;
    Heard heard;
    auto ad = Loaded<platform::UnitRewardedAd>(scene, heard, "rewarded-unit");
    ad->Show();
    EXPECT_TRUE(scene.IsActive("pAdOverlay/btnAdClose")) << "a video may be closed at any time";
    // The video lasts 300 frames, so it is still on the stage after 299.
    scene.Step(299);
    EXPECT_TRUE(scene.house.Stage().IsShowing());
    scene.Step();
    EXPECT_FALSE(scene.house.Stage().IsShowing()) << "it closes by itself at 5 s";
    scene.Step();
    // The reward comes before the close, so a game that resumes on "closed" already knows whether
    // it was earned.
    EXPECT_EQ(heard.Names(), (std::vector<std::string>{"opening", "reward", "closed"}));
  }
  {
    AdsScene scene;
    Heard heard;
    auto ad = Loaded<platform::UnitRewardedAd>(scene, heard, "rewarded-unit");
    ad->Show();
    // 120 frames are 2 s, well before the end at 5 s.
    scene.Step(120);
    scene.Tap(scene.world.GetPointer().CentreOf(*scene.AdObject("pAdOverlay/btnAdClose")));
    EXPECT_FALSE(scene.house.Stage().IsShowing());
    // Steps past the moment at which the video would have ended, so a reward given late would be
    // recorded.
    scene.Step(300);
    EXPECT_EQ(heard.Names(), (std::vector<std::string>{"opening", "closed"}));
  }
}

TEST(UnitAds, AShowFailsWhenNotLoadedWhenTheDriverSaysSoAndWhileAnotherAdvertShows) {
  AdsScene scene;
  Heard heard;
  auto unloaded = platform::UnitRewardedAd::Create(scene.first, "rewarded-unit");
  // This advert has neither a load nor events, so the refusal also has to work with nobody
  // listening.
  unloaded->Show();
  EXPECT_FALSE(scene.house.Stage().IsShowing());

  auto failing = Loaded<platform::UnitRewardedAd>(scene, heard, "rewarded-unit");
  scene.house.FailNextShow();
  failing->Show();
  EXPECT_FALSE(scene.house.Stage().IsShowing());
  scene.Step();
  EXPECT_EQ(heard.Names(), std::vector<std::string>{"failedToShow"});
  // Unlike a successful show, which spends the advert, a failed one lets the game try again
  // without a new load.
  EXPECT_TRUE(failing->IsLoaded()) << "a failed show keeps the advert";

  failing->Show();
  EXPECT_TRUE(scene.house.Stage().IsShowing()) << "only the next show fails";
  // A record of its own keeps the second advert's events apart from those of the video.
  Heard second;
  // Loading steps 30 frames, 0.5 s, so the 5 s video is still on the stage when the interstitial
  // tries to show.
  auto other = Loaded<platform::UnitInterstitialAd>(scene, second, "interstitial-unit");
  other->Show();
  scene.Step();
  EXPECT_EQ(second.Names(), std::vector<std::string>{"failedToShow"});
  EXPECT_EQ(scene.house.Stage().ShowingKind(), platform::AdKind::Rewarded) << "the first advert stays";
}

TEST(UnitAds, ABannerShowsItselfOnceLoadedAsAStripAcrossTheScreenAtItsPosition) {
  struct Case {
    platform::UnitBannerView::Position position;
    float anchorY;
  };
  // Only the vertical part of a position matters: the corner positions give the same full-width
  // strip as the plain ones. A position made from the bare number 9 is placed at the bottom.
  const Case cases[] = {{platform::UnitBannerView::Position::Top, 1.0f},
                        {platform::UnitBannerView::Position::Bottom, 0.0f},
                        {platform::UnitBannerView::Position::TopRight, 1.0f},
                        {platform::UnitBannerView::Position::BottomLeft, 0.0f},
                        {platform::UnitBannerView::Position::Center, 0.5f},
                        {static_cast<platform::UnitBannerView::Position>(9), 0.0f}};
  for (const Case& c : cases) {
    AdsScene scene;
    auto banner = platform::UnitBannerView::Create(scene.first, "banner-unit",
                                                   platform::UnitBannerView::Size::SmartBanner, c.position);
    banner->LoadAd(UnitAdRequest());
    // The load resolves in frame 30, but the banner is put on the stage one frame later, so both
    // sides of that step are checked.
    scene.Step(30);
    EXPECT_FALSE(scene.house.Stage().IsBannerShown("admob"));
    scene.Step();
    ASSERT_TRUE(scene.house.Stage().IsBannerShown("admob")) << "at the frame after it loaded";
    const auto* rect = scene.AdObject("pAdBanner-admob")->GetComponent<engine::RectTransform>();
    EXPECT_EQ(rect->AnchorMin().y, c.anchorY);
    EXPECT_EQ(rect->Size().x, 1080.0f);
    EXPECT_EQ(rect->Size().y, 150.0f);
  }
}

TEST(UnitAds, ABannerIsDrawnOverTheGameLetsThePointerThroughAndGoesWhenHiddenOrDestroyed) {
  AdsScene scene;
  auto banner = platform::UnitBannerView::Create(scene.first, "banner-unit",
                                                 platform::UnitBannerView::Size::SmartBanner,
                                                 platform::UnitBannerView::Position::Bottom);
  // Hiding is remembered from before the load, so a finished load does not bring the banner up by
  // itself.
  banner->Hide();
  banner->LoadAd(UnitAdRequest());
  // Frame 31 is when a banner that was not hidden would appear.
  scene.Step(31);
  EXPECT_FALSE(scene.house.Stage().IsBannerShown("admob")) << "hidden before it loaded";
  banner->Show();
  // The advert is already loaded, so it appears without another frame.
  EXPECT_TRUE(scene.house.Stage().IsBannerShown("admob"));
  // One point lies inside the strip at the bottom and the other above its top edge.
  EXPECT_FALSE(SameColour(scene.PixelAt({0.0f, -900.0f}), kGameColour));
  EXPECT_TRUE(SameColour(scene.PixelAt({0.0f, -700.0f}), kGameColour));
  // The same point that shows the banner's pixels still hits the game's panel, so the strip is
  // drawn without taking the pointer.
  EXPECT_EQ(scene.ui.Raycast({0.0f, -900.0f})->Name(), "pGame");

  banner->Hide();
  EXPECT_FALSE(scene.house.Stage().IsBannerShown("admob"));
  banner->Show();
  banner->Destroy();
  EXPECT_FALSE(scene.house.Stage().IsBannerShown("admob"));
  // Destroying is final: a later `Show` does not bring the banner back.
  banner->Show();
  EXPECT_FALSE(scene.house.Stage().IsBannerShown("admob"));
}

}  // namespace
}  // namespace adstest
