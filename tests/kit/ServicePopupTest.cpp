/*
 * Starts the kit with desktop services in trace-only mode, clicks the buttons of its info, rate
 * and force-update popups, and compares the ordered trace of sounds, bus messages and opened
 * addresses. The fixtures differ in the configuration they hand to the base constructor, since the
 * kit reads it while starting there. A trace capture is opened right before the action under test,
 * so that earlier happenings stay out of the expected list. Popups are hidden and shown again
 * rather than remade, which lets a test keep using the same handle.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "kit/popups/ForceDialog.h"
#include "kit/popups/InfoPopup.h"
#include "kit/popups/RatePopUp.h"
#include "kit/services/SNativeMobile.h"
#include "KitPopupSupport.h"
#include "ServicesTestSupport.h"

namespace kittest {
namespace {

using Pelikit::SManager;

// An applyLang of 0 gives the Vietnamese texts and 1 the English ones. The force-update part is
// off unless a fixture passes both an address and forceOn 1.
std::string Config(int applyLang, std::string_view forceUrl = {}, int forceOn = 0) {
  return nlohmann::json{
      {"ForceUpdate", {{"IsOn", forceOn}, {"AppUrl", forceUrl}}},
      {"Social", {{"FanpageUrl", "https://fan.example.com/trithuc"}}},
      {"Developer", {{"AppID", "vn.trithuc.dinhtrithuc"}, {"DeveloperID", "trithuc"}}},
      {"App", {{"GameID", "dinh_tri_thuc"}, {"IsVertical", 1}, {"ApplyLang", applyLang}}}}
      .dump();
}

// A started kit with the desktop services, the popup sounds noted in the trace.
class ServicePopups : public ::testing::Test {
 protected:
  // The scene is built from the configuration in the initialiser list, so a derived fixture can
  // change it only through this parameter. The traced sounds go in before the kit starts, because
  // in force-update mode the start already brings up a popup.
  explicit ServicePopups(std::string config = Config(0)) : scene(config) {
    TracedSounds::Install(scene.World());
    scene.Kit();
    scene.Step();
  }
  SManager& Kit() { return scene.Kit(); }
  // The path must exist. A fatal assertion cannot be used in a function that returns a value, so
  // the expectation just names the missing path before the pointer is used.
  engine::GameObject& Part(const engine::Ref<engine::GameObject>& popup, std::string_view path) {
    engine::GameObject* found = popup->FindChild(path);
    EXPECT_NE(found, nullptr) << path;
    return *found;
  }
  // Button names are relative to the popup's container: "btnYes" is looked up as
  // "pContainer/btnYes".
  void Click(const engine::Ref<engine::GameObject>& popup, std::string_view button) {
    Part(popup, std::string("pContainer/") + std::string(button)).GetComponent<engine::Button>()->Click();
  }
  std::string Text(const engine::Ref<engine::GameObject>& popup, std::string_view label) {
    return Part(popup, std::string("pContainer/") + std::string(label)).GetComponent<engine::Label>()->Text();
  }
  bool Hidden(const engine::Ref<engine::GameObject>& popup) {
    return popup->GetComponent<Pelikit::SDKBasePopup>()->IsHide();
  }

  ServicesScene scene;
};

TEST_F(ServicePopups, InfoButtonsPlayTheClickThenBroadcastThenActThenRecord) {
  Kit().ShowInfoPopup();
  ASSERT_TRUE(Kit().pInfo);
  EXPECT_EQ(Kit().pInfo->Name(), "SDK_INFO_POPUP");
  // Joined from the store host in the scene's settings and the AppID in Config; changing either
  // one changes this text.
  const std::string page = "https://store.example.com/store/apps/details?id=vn.trithuc.dinhtrithuc";
  // The donate button records without a broadcast or an address, and the play button leaves
  // nothing but its sound. Play stands last because it hides the popup, and the check after the
  // loop reads that state.
  struct Case {
    std::string_view button;
    std::vector<std::string> happenings;
  } cases[] = {
      {"btnMore",
       {"sound Button", "bus CLICKED_BUTTON More", "open https://store.example.com/store/apps/dev?id=trithuc",
        "bus ANALYTIS_RECORD s_info_more"}},
      {"btnFeedback", {"sound Button", "bus CLICKED_BUTTON Feedback", "open " + page, "bus ANALYTIS_RECORD s_info_feedback"}},
      {"btnFacebook",
       {"sound Button", "bus CLICKED_BUTTON Facebook", "open https://fan.example.com/trithuc",
        "bus ANALYTIS_RECORD s_info_facebook"}},
      {"btnDonate", {"sound Button", "bus ANALYTIS_RECORD s_info_donate"}},
      {"btnPlay", {"sound Button"}},
  };
  for (const Case& c : cases) {
    // A new capture for each button keeps the previous click's happenings out of the comparison.
    TraceCapture trace;
    Click(Kit().pInfo, c.button);
    EXPECT_EQ(Happenings(trace), c.happenings) << c.button;
  }
  EXPECT_TRUE(Hidden(Kit().pInfo)) << "the play button goes back to the game";
}

TEST_F(ServicePopups, RateAsksInVietnameseAndYesOpensTheStoreWhileNoOnlyCancels) {
  TraceCapture trace;
  Kit().RateUs(false);
  ASSERT_TRUE(Kit().pRate);
  EXPECT_EQ(Kit().pRate->Name(), "SDK_RATE_POPUP");
  // Searching backwards from position 0 can match only at the very start, so this is a "begins
  // with" test.
  EXPECT_EQ(Text(Kit().pRate, "lblRate").rfind("Nếu bạn thấy trò chơi hay", 0), 0u) << "the -vn template's own text";
  EXPECT_EQ(Happenings(trace), std::vector<std::string>{"bus ANALYTIS_RECORD s_rate_show"});

  TraceCapture yes;
  Click(Kit().pRate, "btnYes");
  EXPECT_EQ(Happenings(yes),
            (std::vector<std::string>{"sound Button", "bus CLICKED_BUTTON Rate",
                                      "open https://store.example.com/store/apps/details?id=vn.trithuc.dinhtrithuc",
                                      "bus ANALYTIS_RECORD s_rate_yes"}));
  EXPECT_TRUE(Hidden(Kit().pRate));
  EXPECT_TRUE(Kit().Native()->IsRating) << "the store visit waits for its return check";

  // The yes button hid the popup. It is shown again before the next capture begins, so that
  // anything recorded by the showing does not mix with the cancel.
  Kit().pRate->GetComponent<Pelikit::SDKBasePopup>()->Show({});
  TraceCapture no;
  Click(Kit().pRate, "btnNo");
  EXPECT_EQ(Happenings(no), (std::vector<std::string>{"sound Button", "bus ANALYTIS_RECORD s_rate_cancel"}));
  EXPECT_TRUE(Hidden(Kit().pRate));
}

// The same kit with ApplyLang 1, where the popups' messages are in English.
class EnglishPopups : public ServicePopups {
 protected:
  EnglishPopups() : ServicePopups(Config(1)) {}
};

TEST_F(EnglishPopups, RateAndForceWriteTheirEnglishMessages) {
  Kit().RateUs(false);
  EXPECT_EQ(Text(Kit().pRate, "lblRate"),
            "If you love our game, \nplease take a moment in the Play Store.\nThank your support ^^");
  // Force update is switched off in this configuration, so the dialog is made on demand by this
  // call and not by the start.
  Kit().ShowForceUpdate();
  EXPECT_EQ(Text(Kit().pForce, "lblContent"),
            "There is a newer version available \nfor download!\nPlease update the app \n by visiting the Google Store.");
  EXPECT_EQ(Kit().pForce->Name(), "SDK_FOCRE_POPUP");
}

// Force update switched on. The default address is padded with blanks on both sides, so the test
// can tell a trimmed address from a copied one.
class ForceUpdate : public ServicePopups {
 protected:
  explicit ForceUpdate(std::string_view url = "  https://store.example.com/store/apps/details?id=vn.trithuc.dinhtrithuc ")
      : ServicePopups(Config(0, url, 1)) {}
};

// The dialog is already there after the start, without any call to show it, and it replaces the
// normal run of the kit: no native services, no rating and no messages.
TEST_F(ForceUpdate, StandsInFrontAndItsButtonOpensTheTrimmedAddressAndStays) {
  ASSERT_TRUE(Kit().IsFocreUpdate);
  ASSERT_TRUE(Kit().pForce);
  EXPECT_FALSE(Hidden(Kit().pForce));
  EXPECT_TRUE(Kit().pForce->GetComponent<engine::CanvasGroup>()->BlocksRaycasts());
  EXPECT_FALSE(Kit().Native()) << "no services in force-update mode";

  TraceCapture trace;
  Click(Kit().pForce, "btnDownload");
  // The order differs from the info popup: the record comes before the address is opened, and
  // there is no CLICKED_BUTTON broadcast.
  EXPECT_EQ(Happenings(trace),
            (std::vector<std::string>{"sound Button", "bus ANALYTIS_RECORD s_force_download",
                                      "open https://store.example.com/store/apps/details?id=vn.trithuc.dinhtrithuc"}));
  EXPECT_FALSE(Hidden(Kit().pForce)) << "nothing closes it";
  // Both calls are ignored in this mode, so the popup handles they would fill stay empty.
  Kit().RateUs(true);
  Kit().ShowMessage("không hiện");
  EXPECT_FALSE(Kit().pRate);
  EXPECT_FALSE(Kit().pToast);
}

// Space, tab, space: an address that is not empty as text but has nothing left after trimming.
class BlankForceUpdate : public ForceUpdate {
 protected:
  BlankForceUpdate() : ForceUpdate(" \t ") {}
};

TEST_F(BlankForceUpdate, HidesItselfAndStillRecordsTheShowAndItsButtonOnlyClicks) {
  ASSERT_TRUE(Kit().pForce);
  EXPECT_TRUE(Hidden(Kit().pForce));
  // Being hidden is not enough: an invisible dialog that still blocked raycasts would keep input
  // from what lies behind it.
  EXPECT_FALSE(Kit().pForce->GetComponent<engine::CanvasGroup>()->BlocksRaycasts());

  TraceCapture shown;
  // Asking again changes nothing on screen, yet the show is still recorded.
  Kit().ShowForceUpdate();
  EXPECT_TRUE(Hidden(Kit().pForce));
  EXPECT_EQ(Happenings(shown), std::vector<std::string>{"bus ANALYTIS_RECORD s_force_show"});

  // Shown with nothing at all: no model, so the button has nothing to open.
  auto* dialog = Kit().pForce->GetComponent<Pelikit::ForceDialog>();
  // Opened before Show, so this one list covers the record of the showing and the sound of the
  // click. Neither a download record nor an opened address may follow.
  TraceCapture none;
  dialog->Show({});
  EXPECT_FALSE(dialog->Data());
  Click(Kit().pForce, "btnDownload");
  EXPECT_EQ(Happenings(none), (std::vector<std::string>{"bus ANALYTIS_RECORD s_force_show", "sound Button"}));
}

}  // namespace
}  // namespace kittest
