/*
 * Calls the cheat tool directly, without going through its popup, and checks the operations it
 * offers, the objects it makes, and what some operations do to the engine and the notification
 * service. Most scene tests start from ConsoleScene, which installs the console and steps one
 * frame before the body runs. The two that need other templates or settings build a ServicesScene
 * themselves, after a CheatReset, so the singleton is forgotten both before the scene exists and
 * after it is gone. kOperations is compared position by position with the tool's list, so adding,
 * moving or re-typing an operation means changing that table too.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "DevConsoleSupport.h"
#include "devconsole/CheatMethod.h"
#include "devconsole/SystemLanguage.h"
#include "platform/NotificationService.h"

namespace devconsoletest {
namespace {

using devconsole::CheatMethod;

// Each test operation with the signature the popup shows for it, in the order listed.
const std::vector<std::pair<std::string, std::string>> kOperations = {
    {"HideCheatButton", "void HideCheatButton ()"},
    {"ShowDebugButton", "void ShowDebugButton ()"},
    {"HideDebugButton", "void HideDebugButton ()"},
    {"ShowCurrentFrameRate", "string ShowCurrentFrameRate ()"},
    {"ShowLanguageSystem", "string ShowLanguageSystem ()"},
    {"SettingFps", "void SettingFps (int fps, int vSyncCount)"},
    {"ChangeFps30", "void ChangeFps30 ()"},
    {"ChangeFps60", "void ChangeFps60 ()"},
    {"ShowGraphyFPSDisplay", "void ShowGraphyFPSDisplay ()"},
    {"HideGraphyFPSDisplay", "void HideGraphyFPSDisplay ()"},
    {"ShowMessage", "void ShowMessage ()"},
    {"ShowSuggest", "void ShowSuggest ()"},
    {"ShowRate", "void ShowRate ()"},
    {"ShowForceUpdate", "void ShowForceUpdate ()"},
    {"ShowInfo", "void ShowInfo ()"},
    {"RateInApp", "void RateInApp ()"},
    {"SetNotify", "void SetNotify (string title, string content, int min)"},
    {"ShowAdsInterstitial", "void ShowAdsInterstitial ()"},
    {"ShowAdsReward", "void ShowAdsReward ()"},
    {"DoSomeThing", "void DoSomeThing ()"},
    {"ExampleMethodA", "void ExampleMethodA (string para1, int para2, float para3, string para4)"},
    {"ExampleMethodB", "bool ExampleMethodB (string para1, int para2, float para3)"},
    {"ExampleMethodC", "bool ExampleMethodC (string para1, int para2, float para3)"},
    {"ExampleMethodD", "bool ExampleMethodD (string para1, float para3, int para2)"},
};

TEST(CheatTool, OffersItsTwentyFourOperationsInDeclarationOrderEachRunnable) {
  ConsoleScene scene;
  const std::vector<CheatMethod> methods = scene.Tool().GetMethods();
  // Asserted rather than expected, because the loop indexes kOperations with the same i and would
  // run past its end if the tool offered more.
  ASSERT_EQ(methods.size(), kOperations.size());
  for (std::size_t i = 0; i < methods.size(); ++i) {
    EXPECT_EQ(methods[i].name, kOperations[i].first) << i;
    EXPECT_EQ(methods[i].Signature(), kOperations[i].second);
    EXPECT_TRUE(methods[i].call) << methods[i].name;
  }
  // The declared list also holds members that have no call to run. Collecting their names in order
  // means an operation declared without its call shows up here as an extra name.
  std::vector<std::string> left;
  for (const CheatMethod& method : SCheatTool::DeclaredMethods()) {
    if (!method.call) left.push_back(method.name);
  }
  EXPECT_EQ(left, (std::vector<std::string>{"OnSingletonCreate", "OnInited", "CreateCheatButton", "ShowCheatButton",
                                            "GetMethods"}))
      << "the start-up members are declared, described and left out";
}

// The shortening is applied to the finished text, not only to the types: "Boolean" becomes "bool"
// even inside the method's own name. "System." is dropped from DateTime, while the enum keeps its
// "Game." prefix.
TEST(CheatTool, SignaturesShortenTypeNamesAnywhereInTheText) {
  const CheatMethod method{"ToggleBooleanMode",
                           devconsole::CheatType::Boolean(),
                           {{"on", devconsole::CheatType::Boolean(), std::nullopt},
                            {"level", devconsole::CheatType::Enum("Game.Level", {"Easy", "Hard"}), std::nullopt},
                            {"when", devconsole::CheatType::Other("System.DateTime"), std::nullopt}},
                           {}};
  EXPECT_EQ(method.Signature(), "bool ToggleboolMode (bool on, Game.Level level, DateTime when)");
}

TEST(CheatTool, MakesOneHiddenCheatButtonOnTopUntilAskedToShowIt) {
  ConsoleScene scene;
  // The button already exists here because ConsoleScene installed the tool and stepped a frame;
  // the test has not asked for it yet.
  engine::GameObject* button = scene.Tool().BtnCheat.Get();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->Name(), "CHEAT_BUTTON");
  EXPECT_EQ(button->Parent(), nullptr);
  EXPECT_FALSE(button->ActiveSelf());
  EXPECT_FALSE(scene.Popup().ActiveSelf()) << "the popup starts hidden";

  // A second request has to leave the first button in place, which the pointer comparison below
  // proves.
  scene.Tool().CreateCheatButton();
  scene.Tool().ShowCheatButton();
  EXPECT_EQ(scene.Tool().BtnCheat.Get(), button) << "made once";
  EXPECT_TRUE(button->ActiveSelf());
  // Roots later in the world's order are drawn over earlier ones, so being on top means being the
  // last root.
  EXPECT_EQ(scene.World().Root(scene.World().RootCount() - 1), button) << "drawn over everything";
}

TEST(CheatTool, WithoutItsTemplatesTheButtonAndOverlaysStayUnset) {
  // Declared before the scene so that it is destroyed after it: the singleton is forgotten only
  // once the world is gone.
  CheatReset reset;
  kittest::ServicesScene scene(kittest::ShippedConfig());
  for (std::string_view path : {SCheatTool::kCheatButtonTemplate, devconsole::CheatTemplates::kLogConsole}) {
    // Makers that return null stand in for the two templates. They are registered before Install,
    // so they are in place when the tool first asks for either object.
    scene.World().Templates().Register(std::string(path), [](engine::World&, engine::GameObject*) { return nullptr; });
  }
  SCheatTool& tool = *devconsole::DevConsole::Install(scene.World(), nullptr);
  // Both calls have to return normally with nothing to show, leaving the fields unset.
  tool.ShowCheatButton();
  tool.ShowDebugButton();
  EXPECT_FALSE(tool.BtnCheat);
  EXPECT_FALSE(tool.BtnLogger);
}

TEST(CheatTool, OverlaysAreMadeOnceThenShownAndHiddenWithTheButtonKeptOverThem) {
  ConsoleScene scene;
  SCheatTool& tool = scene.Tool();
  tool.ShowDebugButton();
  engine::GameObject* console = tool.BtnLogger.Get();
  ASSERT_NE(console, nullptr);
  tool.HideDebugButton();
  EXPECT_FALSE(console->ActiveSelf());
  tool.ShowDebugButton();
  EXPECT_EQ(tool.BtnLogger.Get(), console);
  EXPECT_TRUE(console->ActiveSelf());
  // The pointer check above shows only which console the tool holds. Counting the roots by name,
  // with each match adding 1, also rules out a second console left behind in the world.
  int consoles = 0;
  for (std::size_t i = 0; i < scene.World().RootCount(); ++i) consoles += scene.World().Root(i)->Name() == "LOG_CONSOLE";
  EXPECT_EQ(consoles, 1);

  tool.ShowGraphyFPSDisplay();
  ASSERT_NE(tool.gGraphyFPS.Get(), nullptr);
  EXPECT_EQ(tool.gGraphyFPS->Name(), "FPS_DISPLAY");
  // Making an overlay must not leave it above the cheat button, so the button has to be the last
  // root again.
  EXPECT_EQ(scene.World().Root(scene.World().RootCount() - 1), tool.BtnCheat.Get());
}

TEST(CheatTool, FrameRateOperationsSetTheEngineAndReportIt) {
  ConsoleScene scene;
  SCheatTool& tool = scene.Tool();
  tool.SettingFps(45, 1);
  EXPECT_EQ(scene.World().GetTime().targetFrameRate, 45);
  EXPECT_EQ(scene.World().GetTime().vSyncCount, 1);
  EXPECT_EQ(tool.ShowCurrentFrameRate(), " Time.vSyncCount = 1\n Time.targetFrameRate = 45");
  // ChangeFps30 also turns vSync off: the count set to 1 above reads 0 in the next report.
  tool.ChangeFps30();
  EXPECT_EQ(tool.ShowCurrentFrameRate(), " Time.vSyncCount = 0\n Time.targetFrameRate = 30");
  // The language depends on the machine running the test, so the expected text asks the same
  // function for it.
  EXPECT_EQ(tool.ShowLanguageSystem(), devconsole::SystemLanguage::Name() + " --- 30");
}

TEST(CheatTool, LanguageNamesComeFromTheLocale) {
  EXPECT_EQ(devconsole::SystemLanguage::NameOf("vi_VN.UTF-8"), "Vietnamese");
  EXPECT_EQ(devconsole::SystemLanguage::NameOf("en"), "English");
  // "C" is the portable locale and names no language, hence "Unknown". The cases above show that a
  // region and encoding after the language code are optional.
  EXPECT_EQ(devconsole::SystemLanguage::NameOf("C.UTF-8"), "Unknown");
}

TEST(CheatTool, SetNotifySchedulesATestReminderMinutesAhead) {
  ConsoleScene scene;
  scene.Tool().SetNotify("Thử", "Nội dung thử", 1);
  Pelikit::SPushNotification& noti = *scene.Services().Kit().Noti();
  // The operation itself switches the reminders to test mode, and the focus check at the end
  // depends on that.
  EXPECT_TRUE(noti.IsTest);
  const auto& scheduled = scene.Services().Get<platform::NotificationService>().Scheduled();
  ASSERT_EQ(scheduled.size(), 1u);
  EXPECT_EQ(scheduled[0].title, "Thử");
  EXPECT_EQ(scheduled[0].text, "Nội dung thử");
  EXPECT_EQ(scheduled[0].icon, "icon_01");
  // The exact comparison works because no frame is stepped between scheduling the reminder and
  // reading the clock here.
  EXPECT_EQ(scheduled[0].due - scene.Services().Clock().Now(), std::chrono::minutes(1));

  // Regaining focus is when pending reminders would otherwise be cancelled.
  scene.World().SendApplicationFocus(true);
  EXPECT_EQ(scene.Services().Get<platform::NotificationService>().Scheduled().size(), 1u)
      << "test mode: coming back cancels nothing";
}

TEST(CheatTool, SetNotifyWithoutRemindersOnlyWarns) {
  CheatReset reset;
  kittest::ServicesScene scene(R"({"App": {"IsVertical": 1}, "PushNoti": {"IsOn": 0}})");
  // The kit starts with reminders switched off before the console is installed, the same order
  // that ConsoleScene uses.
  scene.Kit();
  kittest::LogCapture log;
  devconsole::DevConsole::Install(scene.World(), nullptr)->SetNotify("a", "b", 1);
  EXPECT_TRUE(scene.Get<platform::NotificationService>().Scheduled().empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "SetNotify"), 1);
}

}  // namespace
}  // namespace devconsoletest
