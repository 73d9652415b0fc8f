/*
 * Checks the placement-based advert library: initialising, filling placements, showing them and
 * reporting to listeners. A listener writes each callback as one line of text, so a test compares
 * the order of events and their arguments in one step. Time is counted in frames, 60 to the
 * second, and the callbacks arrive off the main thread while the scene steps. Shows appear on the
 * house advert stage, which the tests also close directly to act as the player.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsTestSupport.h"
#include "engine/ui/RectTransform.h"

namespace adstest {
namespace {

using platform::PlacementShowResult;

std::string ResultName(PlacementShowResult result) {
  switch (result) {
    case PlacementShowResult::Failed: return "failed";
    case PlacementShowResult::Skipped: return "skipped";
    case PlacementShowResult::Finished: return "finished";
  }
  // Reached only by a value outside the enumerators, since each case above returns.
  return "?";
}

// Notes what the library tells it.
class Listener : public platform::PlacementAdsListener {
 public:
  Heard heard;

  void OnPlacementReady(const std::string& placement) override { heard.Add("ready " + placement); }
  void OnPlacementError(const std::string& message) override { heard.Add("error " + message); }
  void OnPlacementStart(const std::string& placement) override { heard.Add("start " + placement); }
  void OnPlacementFinish(const std::string& placement, PlacementShowResult result) override {
    heard.Add("finish " + placement + " " + ResultName(result));
  }
};

// A scene whose second library is initialised for "game" and has its placements ready.
class Ready : public ::testing::Test {
 protected:
  Ready() {
    // Registered before `Initialize`, so that no early callback is lost.
    scene.second.AddListener(&listener);
    scene.second.Initialize("game", false);
    // One frame completes the initialising and 60 more are the 1 s ready delay. The names heard on
    // the way are then cleared, so each test starts with an empty record.
    scene.Step(61);
    listener.heard.Clear();
  }
  // Members are destroyed in reverse order, the listener before the scene, so the library must let
  // go of it here first.
  ~Ready() override { scene.second.RemoveListener(&listener); }

  AdsScene scene;
  Listener listener;
};

TEST(PlacementAds, PlacementsAreReadyAfterTheReadyDelayAndTheListenersHearOnTheWorker) {
  AdsScene scene;
  Listener listener;
  scene.second.AddListener(&listener);
  scene.second.Initialize("game", false);
  // `Initialize` only starts the work; the library counts as initialised from the next frame.
  EXPECT_FALSE(scene.second.IsInitialized());
  scene.Step();
  EXPECT_TRUE(scene.second.IsInitialized());
  // These 59 frames stop one short of the 60 that the delay takes, which pins the exact frame.
  scene.Step(59);
  EXPECT_FALSE(scene.second.IsReady("rewarded-placement"));
  scene.Step();
  EXPECT_TRUE(scene.second.IsReady("rewarded-placement")) << "1 s after initialising";
  EXPECT_FALSE(scene.second.IsReady("no-such-placement"));
  EXPECT_EQ(listener.heard.Names(), (std::vector<std::string>{"ready banner-placement", "ready interstitial-placement",
                                                              "ready rewarded-placement"}));
  EXPECT_TRUE(listener.heard.AllOffMainThread());
  scene.second.RemoveListener(&listener);
}

TEST(PlacementAds, AnUnknownGameIsAnErrorAndTheLibraryStaysUninitialised) {
  AdsScene scene;
  Listener listener;
  scene.second.AddListener(&listener);
  scene.second.Initialize("other-game", false);
  // Well past the 61 frames a known game needs, so a late "ready" would show up in the record.
  scene.Step(120);
  EXPECT_FALSE(scene.second.IsInitialized());
  EXPECT_FALSE(scene.second.IsReady("rewarded-placement"));
  EXPECT_EQ(listener.heard.Names(), std::vector<std::string>{"error Unknown game identifier 'other-game'"});
  scene.second.RemoveListener(&listener);
}

TEST_F(Ready, ARewardedPlacementFinishesWhenWatchedToItsEndAndIsSkippedWhenClosedBefore) {
  scene.second.Show("rewarded-placement");
  EXPECT_FALSE(scene.second.IsReady("rewarded-placement"));
  // 300 frames are 5 s, the whole length of the video, after which it closes by itself.
  scene.Step(300);
  EXPECT_EQ(listener.heard.Names(),
            (std::vector<std::string>{"start rewarded-placement", "finish rewarded-placement finished"}));
  EXPECT_TRUE(listener.heard.AllOffMainThread());

  listener.heard.Clear();
  scene.Step(60);
  EXPECT_EQ(listener.heard.Names(), std::vector<std::string>{"ready rewarded-placement"}) << "filled again after a show";
  listener.heard.Clear();
  scene.second.Show("rewarded-placement");
  // Closed 1 s into a 5 s video, so the result is skipped.
  scene.Step(60);
  scene.house.Stage().Close();
  scene.Step();
  EXPECT_EQ(listener.heard.Names(),
            (std::vector<std::string>{"start rewarded-placement", "finish rewarded-placement skipped"}));
}

TEST_F(Ready, AnInterstitialFinishesWhenClosedOnceClosableAndIsSkippedWhenClosedBefore) {
  scene.second.Show("interstitial-placement");
  // 180 frames are 3 s, the point at which an interstitial becomes closable, so this close counts
  // as finished.
  scene.Step(180);
  scene.house.Stage().Close();
  // Delivers the finish and also covers the 1 s in which the placement fills again; without it the
  // second show would find nothing ready.
  scene.Step(60);
  scene.second.Show("interstitial-placement");
  // Only 1 s of the 3 s has passed, so the same close now gives skipped.
  scene.Step(60);
  scene.house.Stage().Close();
  scene.Step();
  EXPECT_EQ(listener.heard.Names(),
            (std::vector<std::string>{"start interstitial-placement", "finish interstitial-placement finished",
                                      "ready interstitial-placement", "start interstitial-placement",
                                      "finish interstitial-placement skipped"}));
}

TEST_F(Ready, AShowThatCannotStartIsAnErrorOrAFailedFinishWithoutAStart) {
  scene.second.Show("no-such-placement");
  scene.second.Show("banner-placement");
  // Set directly before the show it is meant to fail, after the two that are refused for their
  // placement.
  scene.house.FailNextShow();
  scene.second.Show("rewarded-placement");
  scene.Step();
  EXPECT_EQ(listener.heard.Names(), (std::vector<std::string>{
                                        "error Placement 'no-such-placement' is not ready",
                                        "error Placement 'banner-placement' is a banner; it shows with ShowBanner",
                                        "finish rewarded-placement failed"}));
  EXPECT_FALSE(scene.house.Stage().IsShowing());
  EXPECT_TRUE(scene.second.IsReady("rewarded-placement")) << "a failed show keeps the placement ready";

  listener.heard.Clear();
  // The forced failure is used up, so this show starts and occupies the stage for the interstitial
  // that follows.
  scene.second.Show("rewarded-placement");
  scene.second.Show("interstitial-placement");
  scene.Step();
  EXPECT_EQ(listener.heard.Names(),
            (std::vector<std::string>{"start rewarded-placement",
                                      "error Another advert is on the screen; placement 'interstitial-placement' "
                                      "cannot show"}));
}

TEST(PlacementAds, APlacementThatDoesNotFillIsTriedAgainAfterTheRetryDelay) {
  AdsScene scene;
  Listener listener;
  scene.second.AddListener(&listener);
  // Turned off before initialising, so the attempt in frame 61 finds no advert.
  scene.house.SetFill(false);
  scene.second.Initialize("game", false);
  scene.Step(61);
  EXPECT_FALSE(scene.second.IsReady("rewarded-placement"));
  // Turning the fill on does not fill the placement at once. The retry is due 300 frames after the
  // failed attempt, hence 299 and then one more.
  scene.house.SetFill(true);
  scene.Step(299);
  EXPECT_FALSE(scene.second.IsReady("rewarded-placement"));
  scene.Step();
  EXPECT_TRUE(scene.second.IsReady("rewarded-placement")) << "5 s after the failed attempt";
  scene.second.RemoveListener(&listener);
}

TEST(PlacementAds, TheBannerShowsAtTheTopOrBottomCentreOnceItsPlacementIsReady) {
  AdsScene scene;
  scene.second.Initialize("game", false);
  scene.second.SetBannerPosition(platform::PlacementAds::BannerPosition::TopCenter);
  // Asked for before the placement is ready; the library keeps the request and fulfils it later.
  scene.second.ShowBanner("banner-placement");
  scene.Step(61);
  EXPECT_FALSE(scene.house.Stage().IsBannerShown("unity"));
  scene.Step();
  ASSERT_TRUE(scene.house.Stage().IsBannerShown("unity")) << "the frame after it is ready";
  // The vertical anchor runs from 0 at the bottom to 1 at the top.
  EXPECT_EQ(scene.AdObject("pAdBanner-unity")->GetComponent<engine::RectTransform>()->AnchorMin().y, 1.0f);

  scene.second.HideBanner();
  EXPECT_FALSE(scene.house.Stage().IsBannerShown("unity"));
  scene.second.SetBannerPosition(platform::PlacementAds::BannerPosition::BottomCenter);
  // The placement is ready by now, so the banner appears within the call, without a frame between,
  // and at the newly set position.
  scene.second.ShowBanner("banner-placement");
  EXPECT_TRUE(scene.house.Stage().IsBannerShown("unity"));
  EXPECT_EQ(scene.AdObject("pAdBanner-unity")->GetComponent<engine::RectTransform>()->AnchorMin().y, 0.0f);
}

TEST_F(Ready, ARemovedListenerHearsNothingMore) {
  // The fixture's destructor removes the same listener again, so a second removal has to be
  // harmless.
  scene.second.RemoveListener(&listener);
  scene.second.Show("rewarded-placement");
  // Long enough for the video to start and finish, so both callbacks would have been heard.
  scene.Step(300);
  EXPECT_TRUE(listener.heard.Names().empty());
}

}  // namespace
}  // namespace adstest
