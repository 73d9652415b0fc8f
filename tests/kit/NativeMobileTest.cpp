/*
 * Drives the kit's native mobile services in a scene built from kConfig: the rating visit to the
 * store with its connection probe on return, sharing through the share sheet, and links and other
 * apps through the opener. Most tests use the component the kit attached at start-up; two make
 * their own. Outcomes are read from the last share request, the probe's request count or the
 * "open" events of a TraceCapture. Work that needs frames or a probe's answer is moved on with
 * Step, StepSeconds and SettleWeb before it is checked.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "kit/core/SDataManager.h"
#include "kit/services/SNativeMobile.h"
#include "ServicesTestSupport.h"

namespace kittest {
namespace {

using Pelikit::SNativeMobile;

// ApplyLang 0 picks the VN texts and 1 the EN ones. AppID and DeveloperID end up in the store
// links that the tests compare, so a change here must be made there too.
constexpr std::string_view kConfig = R"({
  "Social": {"TitleShareVN": "Đỉnh Tri Thức", "TitleShareEN": "Peak of Knowledge",
             "ContentShareVN": "Chơi cùng mình nhé!", "ContentShareEN": "Come and play!", "FanpageUrl": ""},
  "Developer": {"AppID": "vn.trithuc.dinhtrithuc", "DeveloperID": "trithuc"},
  "App": {"GameID": "dinh_tri_thuc", "IsVertical": 1, "ApplyLang": 0}
})";

class NativeServices : public ::testing::Test {
 protected:
  // The native services the kit manager attached at start-up.
  SNativeMobile& Native() {
    SNativeMobile* native = scene.Kit().Native();
    EXPECT_NE(native, nullptr);
    return *native;
  }
  bool Rated() { return Pelikit::SDataManager::Instance()->IsRatedApp(); }
  // The player leaves for `seconds` and comes back; the return's probe, if any, answers.
  void Away(double seconds) {
    // Time has to pass between the two pause messages, because the return check measures from the
    // moment the store was opened. SettleWeb comes last, so that a probe sent on the return has
    // answered before the test looks.
    scene.World().SendApplicationPause(true);
    scene.StepSeconds(seconds);
    scene.World().SendApplicationPause(false);
    scene.SettleWeb();
  }
  // Holds only the latest request and is empty until something has been shared, which lets a test
  // check that nothing was.
  const std::optional<platform::ShareRequest>& Shared() { return scene.Get<platform::ShareSheet>().Last(); }

  ServicesScene scene{kConfig};
};

TEST_F(NativeServices, ComingBackFiveSecondsAfterTheStoreWithANetworkMarksTheAppRated) {
  TraceCapture trace;
  SNativeMobile& native = Native();
  native.GotoRateAppByUrl();
  EXPECT_TRUE(native.IsRating);
  const std::vector<nlohmann::json> opened = {
      {{"url", "https://store.example.com/store/apps/details?id=vn.trithuc.dinhtrithuc"}, {"action", "open"}}};
  EXPECT_EQ(trace.Events("open"), opened);

  // 5 s is past the 4 s the return check asks for, so this return sends one probe, and its
  // positive answer marks the app rated and ends the visit.
  Away(5.0);

  EXPECT_TRUE(Rated());
  EXPECT_FALSE(native.IsRating);
  EXPECT_EQ(scene.Probe().Requests(), 1);
}

TEST_F(NativeServices, AReturnUnderFourSecondsWaitsAndALaterReturnCountsFromTheOldMoment) {
  SNativeMobile& native = Native();
  native.GotoRateAppByUrl();

  Away(2.0);
  EXPECT_FALSE(Rated());
  EXPECT_TRUE(native.IsRating) << "the visit is still pending";
  EXPECT_EQ(scene.Probe().Requests(), 0) << "no probe within 4 s";

  // The two absences reach the limit only together, 2 + 2 s, so this works only if the early
  // return left both the pending flag and the starting moment alone.
  Away(2.0);
  EXPECT_TRUE(Rated()) << "4 s since the store was opened, whatever the first return";
  EXPECT_FALSE(native.IsRating);
}

TEST_F(NativeServices, WithoutANetworkTheVisitIsForgotten) {
  SNativeMobile& native = Native();
  native.GotoRateAppByUrl();
  scene.Web().SetNetworkReachable(false);
  Away(5.0);
  EXPECT_FALSE(Rated());
  EXPECT_FALSE(native.IsRating);

  // The return without a network has already cleared the pending visit, so another absence over
  // the limit cannot mark the app rated.
  scene.Web().SetNetworkReachable(true);
  Away(5.0);
  EXPECT_FALSE(Rated()) << "the probe now answers, but no visit is pending";
  EXPECT_EQ(scene.Probe().Requests(), 1);
}

TEST_F(NativeServices, NoReturnCheckBeforeTheKitManagerHasStarted) {
  // Added by hand instead of being fetched through scene.Kit(). The visit then stays pending and
  // no probe goes out, although 5 s is over the limit.
  SNativeMobile& native = *Pelikit::SManager::Instance()->GetGameObject().AddComponent<SNativeMobile>();
  native.GotoRateAppByUrl();
  Away(5.0);
  EXPECT_EQ(scene.Probe().Requests(), 0);
  EXPECT_TRUE(native.IsRating);
}

TEST_F(NativeServices, AScreenshotShareCancelsARunningProbeAndSharesTheCapturedFrame) {
  SNativeMobile& native = Native();
  scene.Probe().Hold(true);
  std::vector<bool> answers;
  native.OnCheckInternetConnection([&](bool connected) { answers.push_back(connected); }, 3);
  // Wait until the request has really gone out; otherwise the share could come before there is a
  // probe to cancel.
  ASSERT_TRUE(scene.Probe().WaitForRequests(1));

  native.ShareWithScreenshot();
  scene.Step();
  // The answer is released only after the share has cancelled the probe, so an empty `answers`
  // shows that a late reply is swallowed and not merely slow.
  scene.Probe().Hold(false);
  scene.SettleWeb();
  scene.Step(10);

  EXPECT_TRUE(answers.empty()) << "the probe's caller never gets an answer";
  const std::filesystem::path shot = scene.Folder() / "data/cache/screenshot.png";
  EXPECT_TRUE(std::filesystem::is_regular_file(shot));
  ASSERT_TRUE(Shared());
  EXPECT_EQ(Shared()->subject, "Share");
  EXPECT_EQ(Shared()->title, "Đỉnh Tri Thức");
  EXPECT_EQ(Shared()->text, "Chơi cùng mình nhé!");
  EXPECT_EQ(Shared()->picture, shot);
}

TEST_F(NativeServices, TheProbeAnswersFalseWhenTheNetworkIsOff) {
  SNativeMobile& native = Native();
  std::vector<bool> answers;
  native.OnCheckInternetConnection([&](bool connected) { answers.push_back(connected); }, 3);
  scene.SettleWeb();
  // Unlike a cancelled probe, one without a network still calls back, with false. The first probe
  // must settle before the switch, or its answer might not be true.
  scene.Web().SetNetworkReachable(false);
  native.OnCheckInternetConnection([&](bool connected) { answers.push_back(connected); }, 3);
  scene.SettleWeb();
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

TEST_F(NativeServices, ShareAndroidSharesAFileOnlyWhenItsNameIsNotBlank) {
  struct Case {
    const char* fileName;
    const char* picture;
  };
  SNativeMobile& native = Native();
  // A name made only of spaces is treated as no file: the title and text are still shared.
  for (const Case& c : {Case{"   ", ""}, Case{"", ""}, Case{"/tmp/pic.png", "/tmp/pic.png"}}) {
    native.ShareAndroid(c.fileName, "Tiêu đề", "Nội dung");
    ASSERT_TRUE(Shared());
    EXPECT_EQ(Shared()->picture, c.picture) << "'" << c.fileName << "'";
    EXPECT_EQ(Shared()->subject, "") << "no subject";
    EXPECT_EQ(Shared()->text, "Nội dung");
  }
}

TEST_F(NativeServices, SharedTextsFollowTheConfiguredLanguage) {
  SNativeMobile& native = Native();
  native.ShareWithContent();
  EXPECT_EQ(Shared()->title, "Đỉnh Tri Thức");
  EXPECT_EQ(Shared()->text, "Chơi cùng mình nhé!");

  // Changed on the live configuration, with no restart: the texts are looked up at each share, not
  // kept from the first one.
  native.data->App.ApplyLang = 1;
  native.ShareWithContent();
  EXPECT_EQ(Shared()->title, "Peak of Knowledge");
  EXPECT_EQ(Shared()->text, "Come and play!");
  native.ShareWithUrl();
  EXPECT_EQ(Shared()->text, "https://store.example.com/store/apps/details?id=vn.trithuc.dinhtrithuc");
}

TEST_F(NativeServices, APictureIsWrittenToTheCacheBeforeItIsShared) {
  SNativeMobile& native = Native();
  // Tried before any real share, since a request left from an earlier one would hide the result.
  native.ShareWithSprite(nullptr);
  EXPECT_FALSE(Shared()) << "no picture, nothing shared";

  // 4 bytes for each of 8 x 8 pixels, 256 in all.
  const std::vector<std::uint8_t> pixels(4 * 8 * 8, 0x80);
  const auto sprite = engine::Sprite::FromPixels(8, 8, pixels);
  native.ShareWithSprite(sprite.get());
  const std::filesystem::path file = scene.Folder() / "data/cache/sharetmp.png";
  ASSERT_TRUE(Shared());
  EXPECT_EQ(Shared()->picture, file);
  // Read back without a Step in between, so the PNG must be complete on disk by the time
  // ShareWithSprite returns.
  EXPECT_EQ(engine::Sprite::LoadPng(file)->Width(), 8);
}

TEST_F(NativeServices, StorePagesEmailAndTheFanPageGoThroughTheOpener) {
  TraceCapture trace;
  SNativeMobile& native = Native();
  EXPECT_EQ(native.GetAppUrl("vn.trithuc.toannhanh"), "https://store.example.com/store/apps/details?id=vn.trithuc.toannhanh");
  EXPECT_EQ(native.GetRateAppUrl("vn.trithuc.toannhanh"), "market://details?id=vn.trithuc.toannhanh");
  EXPECT_EQ(native.GetDeveloperUrl(), "https://store.example.com/store/apps/dev?id=trithuc");

  native.GoToMyStore();
  native.SendEmailAndroid("Góp ý", "Xin chào", "hotro@example.com");
  native.GotoFanpage();

  // Address, subject and body are percent-encoded as UTF-8 bytes: "@" becomes %40, "ó" becomes
  // %C3%B3, and a space becomes %20, not "+".
  const std::vector<nlohmann::json> expected = {
      {{"url", "https://store.example.com/store/apps/dev?id=trithuc"}, {"action", "open"}},
      {{"url", "mailto:hotro%40example.com?subject=G%C3%B3p%20%C3%BD&body=Xin%20ch%C3%A0o"}, {"action", "open"}},
      {{"url", ""}, {"action", "refused"}},
  };
  EXPECT_EQ(trace.Events("open"), expected);
}

TEST_F(NativeServices, OtherAppsAreCheckedAndLaunchedThroughTheirDesktopEntries) {
  // An app counts as installed when a desktop entry named after its id exists;
  // vn.trithuc.cotuongvui gets none, so opening it leaves no event and the one launch belongs to
  // the other app.
  WriteFile(scene.Folder() / "share/applications/vn.trithuc.toannhanh.desktop", "[Desktop Entry]\n");
  TraceCapture trace;
  SNativeMobile& native = Native();

  EXPECT_TRUE(native.CheckAppInstallation("vn.trithuc.toannhanh"));
  EXPECT_FALSE(native.CheckAppInstallationByADR("vn.trithuc.cotuongvui"));
  native.OpenAnotherApp("vn.trithuc.cotuongvui");
  native.OpenAnotherApp("vn.trithuc.toannhanh");

  ASSERT_EQ(trace.Events("open").size(), 1u);
  EXPECT_EQ(trace.Events("open")[0]["action"], "launch");
}

TEST_F(NativeServices, WithoutConfigurationTheLanguageIsEnglishAndTheLayoutPortrait) {
  // Never attached to an object or given a configuration, so these calls must work without one and
  // give their fallback answers.
  SNativeMobile native;
  EXPECT_TRUE(native.IsEN());
  EXPECT_TRUE(native.IsVertical());
  EXPECT_FALSE(native.IsNativeRate());
  EXPECT_TRUE(native.IsDoneMoreApp());
}

}  // namespace
}  // namespace kittest
