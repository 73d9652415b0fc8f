/*
 * Plays the cheat popup as a tester would, through taps and typed text, and checks what it shows
 * and what it passes to the operations. The fixture opens the popup before each body, so a test
 * starts at the operation list. Choose then searches, taps the entry and fills the visible rows,
 * Run taps the run button, and the result is read from the popup's parts, the engine's time
 * settings or the captured log. A single parameter row and the number parser are also tested on
 * their own, the parser without any scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DevConsoleSupport.h"
#include "devconsole/CheatNumber.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "support/LogCapture.h"

namespace devconsoletest {
namespace {

using devconsole::CheatInputParaItem;
using devconsole::CheatParameter;
using devconsole::CheatType;
using devconsole::CheatValue;

// GoogleTest builds a new fixture for each test, so the world, the tool and the recent list start
// afresh every time. As a member, scene is complete before the constructor body opens the popup.
class CheatPopup : public testing::Test {
 protected:
  CheatPopup() { scene.OpenPopup(); }

  bool Shown(std::string_view part) { return scene.Part(part).ActiveSelf(); }
  bool Open() { return scene.Popup().ActiveSelf(); }
  // Reads the filled slots from first to last. The text is looked up by path, which relies on the
  // child at index i being named "btnRecent" followed by i; inactive slots are skipped.
  std::vector<std::string> Recent() {
    std::vector<std::string> names;
    engine::GameObject& recent = scene.Part("pRecentContain");
    for (std::size_t i = 0; i < recent.ChildCount(); ++i) {
      if (recent.Child(i)->ActiveSelf()) names.push_back(scene.Text("pRecentContain/btnRecent" + std::to_string(i) + "/Text"));
    }
    return names;
  }
  // Runs an operation without parameters, reopening the popup when the run closed it.
  void RunOperation(std::string_view name) {
    scene.Choose(name);
    scene.Run();
    if (!Open()) scene.Tap(scene.CheatButton());
    scene.Step();
  }

  ConsoleScene scene;
};

TEST_F(CheatPopup, ListsEveryOperationForABlankSearchAndMatchesIgnoringCase) {
  ASSERT_TRUE(Open());
  EXPECT_TRUE(Shown("pInputMethod"));
  EXPECT_FALSE(Shown("pDetail"));
  EXPECT_FALSE(Shown("pShowMessage"));
  EXPECT_EQ(scene.Listed().size(), 24u);
  EXPECT_EQ(scene.Listed().front(), "HideCheatButton");

  scene.Search("fps");
  // The lower-case search matches both "Fps" and "FPS", and the matches keep their declaration
  // order.
  EXPECT_EQ(scene.Listed(), (std::vector<std::string>{"SettingFps", "ChangeFps30", "ChangeFps60",
                                                      "ShowGraphyFPSDisplay", "HideGraphyFPSDisplay"}));
  // ChildCount includes hidden entries, so an equal count at the end means that filtering hides
  // and shows entries instead of making new ones.
  const std::size_t made = scene.Part("pInputMethod/pMethodContain").ChildCount();
  scene.Search("   ");
  EXPECT_EQ(scene.Listed().size(), 24u);
  // Spaces around the search text are ignored, so this finds the four ExampleMethod entries.
  scene.Search("  example ");
  EXPECT_EQ(scene.Listed().size(), 4u);
  EXPECT_EQ(scene.Part("pInputMethod/pMethodContain").ChildCount(), made) << "entries are made once and reused";
}

TEST_F(CheatPopup, SettingFpsRunsWithTheTypedNumbersAndCloses) {
  scene.Choose("SettingFps", {"30", "0"});
  EXPECT_EQ(scene.Text("pDetail/lblName"), "SettingFps");
  EXPECT_EQ(scene.Text("pDetail/lblDetail"), "void SettingFps (int fps, int vSyncCount)");
  scene.Run();
  EXPECT_EQ(scene.World().GetTime().targetFrameRate, 30);
  EXPECT_EQ(scene.World().GetTime().vSyncCount, 0);
  // An operation that returns nothing closes the popup, and closing also clears the search text
  // and the choice, so the next opening starts clean.
  EXPECT_FALSE(Open());
  EXPECT_FALSE(Shown("pDetail"));
  EXPECT_EQ(scene.Part("pInputMethod/ifMethod").GetComponent<engine::InputField>()->Text(), "");
  EXPECT_EQ(scene.PopupTool().CurrentMethod(), nullptr);
}

TEST_F(CheatPopup, ANumberThatDoesNotReadPassesMinusOne) {
  scene.Choose("SettingFps", {"abc", " 1 "});
  // Values are read before the run because running ends the choice. "abc" gives -1, while " 1 " is
  // trimmed and gives 1.
  EXPECT_EQ(scene.PopupTool().GetAllParameter(), (std::vector<CheatValue>{-1, 1}));
  scene.Run();
  EXPECT_EQ(scene.World().GetTime().targetFrameRate, -1);
  EXPECT_EQ(scene.World().GetTime().vSyncCount, 1);
}

TEST_F(CheatPopup, ATextResultShowsInTheMessageAreaAndThePopupStaysOpen) {
  scene.World().SetTargetFrameRate(60);
  scene.Choose("ShowCurrentFrameRate");
  scene.Run();
  EXPECT_TRUE(Open());
  EXPECT_TRUE(Shown("pShowMessage"));
  EXPECT_FALSE(Shown("pInputMethod"));
  EXPECT_EQ(scene.Text("pShowMessage/lblMessage"), " Time.vSyncCount = 0\n Time.targetFrameRate = 60");

  // Only one operation has been run, so it sits in slot 0. Tapping it counts as choosing it again.
  scene.Click("pRecentContain/btnRecent0");
  EXPECT_TRUE(Shown("pInputMethod")) << "choosing again brings the input area back";
  EXPECT_FALSE(Shown("pShowMessage"));
}

TEST_F(CheatPopup, ATrueResultClosesThePopupAndAFalseOneKeepsTheDetail) {
  testing_support::LogCapture log;
  scene.Choose("ExampleMethodB", {"x", "2", "1.5"});
  scene.Run();
  EXPECT_FALSE(Open());
  EXPECT_EQ(log.Count(engine::LogLevel::Message, "ExampleMethodB x + para2:  2 : 1.5"), 1);

  // The true result closed the popup, so it has to be opened again before the next choice.
  scene.Tap(scene.CheatButton());
  scene.Choose("ExampleMethodC", {"y", "3", "abc"});
  scene.Run();
  EXPECT_TRUE(Open());
  EXPECT_TRUE(Shown("pDetail"));
  // "abc" for the float parameter arrives as -1, the same fallback as for whole numbers.
  EXPECT_EQ(log.Count(engine::LogLevel::Message, "ExampleMethodC y + para2:  3 : -1"), 1);
  // The detail is still on screen, but the first run used up the choice, so this tap must not call
  // the operation again.
  scene.Run();
  EXPECT_EQ(log.Count(engine::LogLevel::Message, "ExampleMethodC"), 1) << "a run needs a new choice";
}

TEST_F(CheatPopup, TheRecentListKeepsFourDropsTheOldestAndIgnoresARepeat) {
  for (std::string_view name : {"DoSomeThing", "ChangeFps60", "ChangeFps30", "HideDebugButton"}) RunOperation(name);
  EXPECT_EQ(Recent(), (std::vector<std::string>{"DoSomeThing", "ChangeFps60", "ChangeFps30", "HideDebugButton"}));
  // A repeat does not move to the end. ChangeFps60 stays second, so the next new name pushes out
  // DoSomeThing, the first slot, and ChangeFps60 becomes first.
  RunOperation("ChangeFps60");
  EXPECT_EQ(Recent(), (std::vector<std::string>{"DoSomeThing", "ChangeFps60", "ChangeFps30", "HideDebugButton"}));
  RunOperation("HideGraphyFPSDisplay");
  EXPECT_EQ(Recent(), (std::vector<std::string>{"ChangeFps60", "ChangeFps30", "HideDebugButton", "HideGraphyFPSDisplay"}));

  // After that shift, slot 1 holds ChangeFps30.
  scene.Click("pRecentContain/btnRecent1");
  EXPECT_EQ(scene.Text("pDetail/lblName"), "ChangeFps30");
}

TEST_F(CheatPopup, ReusedRowsStillPassValuesInParameterOrder) {
  testing_support::LogCapture log;
  scene.Choose("ExampleMethodA", {"a", "1", "2.5", "b"});
  // D takes text, float, int where A took text, int, float. Were the rows left in A's order,
  // "0.25" would land in the whole-number row and read as -1.
  scene.Choose("ExampleMethodD", {"d", "0.25", "7"});
  engine::GameObject& rows = scene.Part("pDetail/pInputContain");
  EXPECT_EQ(rows.ChildCount(), 4u) << "D's three rows were all among A's";
  EXPECT_EQ(scene.PopupTool().GetAllParameter(), (std::vector<CheatValue>{std::string("d"), 0.25f, 7}));
  scene.Run();
  EXPECT_EQ(log.Count(engine::LogLevel::Message, "ExampleMethodD d + para2:  7 : 0.25"), 1);
}

// A row set up for a parameter of each kind, and the value it gives back.
TEST_F(CheatPopup, RowsTakeTheInputOfTheirTypeWithItsDefault) {
  engine::GameObject* made = scene.World().Instantiate(devconsole::CheatTemplates::kInputItem, &scene.Card());
  CheatInputParaItem& row = *made->GetComponent<CheatInputParaItem>();
  // Shows a parameter and returns which inputs are active, in the order text field, toggle,
  // dropdown. Exactly one should be true for each kind.
  const auto shows = [&](const CheatParameter& parameter) {
    row.Show(&parameter);
    return std::vector<bool>{row.ifPara->GetGameObject().ActiveSelf(), row.tggBool->GetGameObject().ActiveSelf(),
                             row.ddInput->GetGameObject().ActiveSelf()};
  };
  const std::vector<bool> field{true, false, false};

  EXPECT_EQ(shows({"on", CheatType::Boolean(), true}), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(row.GetParaValue(), CheatValue(true));

  EXPECT_EQ(shows({"level", CheatType::Enum("Game.Level", {"Easy", "Middle", "Hard"}), devconsole::CheatEnumValue{2}}),
            (std::vector<bool>{false, false, true}));
  EXPECT_EQ(row.ddInput->Options(), (std::vector<std::string>{"Easy", "Middle", "Hard"}));
  // An enum comes back as a CheatEnumValue, neither a plain int nor the option's text.
  EXPECT_EQ(row.GetParaValue(), CheatValue(devconsole::CheatEnumValue{2}));

  EXPECT_EQ(shows({"speed", CheatType::Single(), 0.5f}), field);
  EXPECT_EQ(row.ifPara->Text(), "0.5");
  EXPECT_EQ(row.ifPara->GetContentType(), engine::ContentType::DecimalNumber);
  EXPECT_EQ(shows({"count", CheatType::Int32(), 12}), field);
  EXPECT_EQ(row.ifPara->GetContentType(), engine::ContentType::IntegerNumber);
  EXPECT_EQ(row.GetParaValue(), CheatValue(12));
  EXPECT_EQ(shows({"name", CheatType::String(), std::string("An")}), field);
  row.ifPara->SetText("  An  ");
  EXPECT_EQ(row.GetParaValue(), CheatValue(std::string("  An  "))) << "text is passed as typed";
  // A type with no input of its own falls back to the text field. With " 42 " typed, the row gives
  // the int 42, unlike the string above, which keeps its spaces.
  EXPECT_EQ(shows({"when", CheatType::Other("System.Int64"), std::nullopt}), field);
  row.ifPara->SetText(" 42 ");
  EXPECT_EQ(row.GetParaValue(), CheatValue(42));
}

TEST(CheatNumbers, ReadWholeNumbersOnly) {
  using devconsole::CheatNumber;
  EXPECT_EQ(CheatNumber::ReadInt(" 30 "), 30);
  EXPECT_EQ(CheatNumber::ReadInt("+5"), 5);
  EXPECT_EQ(CheatNumber::ReadInt("-7"), -7);
  // The whole text has to be one number: trailing letters, a fraction and a second sign are
  // refused, and so is 99999999999, which is beyond a 32-bit int.
  for (const char* bad : {"", "abc", "3x", "1.5", "99999999999", "+-1"}) EXPECT_EQ(CheatNumber::ReadInt(bad), std::nullopt) << bad;
  EXPECT_EQ(CheatNumber::ReadFloat("2.25"), 2.25f);
  EXPECT_EQ(CheatNumber::ReadFloat(" -1e2 "), -100.0f);
  // The decimal separator is a point, so "1,5" is refused rather than read as 1.
  for (const char* bad : {"", "1,5", "x1"}) EXPECT_EQ(CheatNumber::ReadFloat(bad), std::nullopt) << bad;
  EXPECT_EQ(CheatNumber::Write(1.5f), "1.5");
  // A whole float is written without a decimal part.
  EXPECT_EQ(CheatNumber::Write(30.0f), "30");
}

}  // namespace
}  // namespace devconsoletest
