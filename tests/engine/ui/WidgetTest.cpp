/*
 * Drives the widgets through queued pointer, key and text input on a stepped world, and checks the
 * events they raise and the state they show. Input takes effect when a frame is stepped, so the
 * helpers queue and then step. Handlers are registered with an owner, and the first tests check
 * that a handler lasts only as long as its owner or until it is removed. The number-field test
 * skips the queue and types straight into the field.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

class WidgetTest : public testing_support::UiTestScene {
 protected:
  // Aims at the centre of the named object. The name must match one, because the result of Find is
  // dereferenced.
  void Click(const char* name) { Tap(world.GetPointer().CentreOf(*world.Find(name))); }
  void Key(const char* key) {
    world.GetKeyboard().QueueKeyDown(key);
    world.GetKeyboard().QueueKeyUp(key);
    Step();
  }
  // The text arrives as one input event, so a focused field reports one change for the whole
  // string rather than one per character.
  void Type(std::string text) {
    ui.QueueTextInput(std::move(text));
    Step();
  }
};

// A panel whose handlers the widgets call, as the game's panels are bound.
class Panel : public Component {
 public:
  std::vector<std::string> calls;
  void OnRetryButton() { calls.push_back("retry"); }
};

TEST_F(WidgetTest, HandlersAndPointerCallbacksGoWithTheirOwners) {
  Button& retry = UiFactory::CreateButton(canvas, "btnRetry", "", {300, 120}, {0, 400});
  Toggle& toggle = UiFactory::CreateToggle(canvas, "tgSound", "Âm thanh", {400, 80});
  Image& hold = UiFactory::CreateImage(canvas, "pHold", colors::kWhite, {200, 200}, {0, -400});
  GameObject* panelObject = world.CreateObject("pPlay");
  Panel* panel = panelObject->AddComponent<Panel>();
  std::vector<std::string> calls;
  retry.onClick.Add(panel, &Panel::OnRetryButton);
  retry.onClick.Add(&canvas, [&calls] { calls.push_back("canvas"); });
  // The owner is the panel although the lambda captures it as a raw pointer; dropping the handler
  // with its owner is what keeps that pointer from being used after the panel is gone.
  toggle.onValueChanged.Add(panel, [panel](bool) { panel->calls.push_back("toggle"); });
  hold.GetGameObject().AddComponent<PointerListener>()->On(PointerEventType::Click, panel,
                                                           [panel](const PointerData&) { panel->calls.push_back("hold"); });
  // The listener and the button sit on the same object, and one click must reach both.
  hold.GetGameObject().AddComponent<Button>()->onClick.Add(&canvas, [&calls] { calls.push_back("hold button"); });
  Click("btnRetry");
  Click("tgSound");
  Click("pHold");
  EXPECT_EQ(panel->calls, (std::vector<std::string>{"retry", "toggle", "hold"}));
  EXPECT_EQ(calls, (std::vector<std::string>{"canvas", "hold button"}));

  world.Destroy(panelObject);
  // The step completes the destruction. From here on the test reads only its own vector, as the
  // panel pointer no longer refers to a live component.
  Step();
  EXPECT_EQ(retry.onClick.Count(), 1u) << "the panel's handler reads as gone";
  Click("btnRetry");
  Click("tgSound");
  Click("pHold");
  // The vector was not cleared, so the first two entries are from the earlier round of clicks.
  EXPECT_EQ(calls, (std::vector<std::string>{"canvas", "hold button", "canvas", "hold button"}))
      << "nothing of the destroyed panel is called, and the rest goes on";
}

TEST_F(WidgetTest, AHandlerIsRemovedByItsIdOrByAnEqualDelegate) {
  Button& retry = UiFactory::CreateButton(canvas, "btnRetry", "", {300, 120});
  Panel* panel = world.CreateObject("pPlay")->AddComponent<Panel>();
  retry.onClick.Add(panel, &Panel::OnRetryButton);
  const auto id = retry.onClick.Add(&canvas, [panel] { panel->calls.push_back("lambda"); });
  EXPECT_EQ(retry.onClick.Add(static_cast<GameObject*>(nullptr), [] {}), 0u) << "a handler needs an owner";
  // A delegate built afresh from the same object and method compares equal to the stored one, so
  // no id is needed. A lambda has to be removed by the id that Add returned.
  retry.onClick.Remove(Delegate<>(panel, &Panel::OnRetryButton));
  Click("btnRetry");
  retry.onClick.Remove(id);
  Click("btnRetry");
  // The single entry comes from the first click; by the second one both handlers are gone.
  EXPECT_EQ(panel->calls, std::vector<std::string>{"lambda"});
}

TEST_F(WidgetTest, AToggleFlipsOnClickAndShowsItsMarkWhileOn) {
  Toggle& toggle = UiFactory::CreateToggle(canvas, "tgSound", "Âm thanh", {400, 80});
  std::vector<bool> changes;
  toggle.onValueChanged.Add(&canvas, [&changes](bool on) { changes.push_back(on); });
  EXPECT_FALSE(toggle.Mark()->IsEnabled());
  Click("tgSound");
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_TRUE(toggle.Mark()->IsEnabled());
  Click("tgSound");
  toggle.SetIsOn(false);  // no change, no event
  toggle.SetIsOnWithoutNotify(true);
  // Only the two clicks are reported: the quiet setter turns the toggle on without adding a third
  // entry.
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(WidgetTest, ADropdownOpensAListWhoseItemsSelect) {
  Dropdown& dropdown = UiFactory::CreateDropdown(canvas, "ddInput", {"Dễ", "Trung bình", "Khó"}, {400, 100}, {0, 300});
  std::vector<int> changes;
  dropdown.onValueChanged.Add(&canvas, [&changes](int index) { changes.push_back(index); });
  EXPECT_EQ(dropdown.Caption()->Text(), "Dễ");

  Click("ddInput");
  ASSERT_TRUE(dropdown.IsExpanded());
  // The list is a separate object named after the dropdown, and its items count from 0, so Item2
  // is the third option.
  ASSERT_NE(world.Find("ddInputList/Items/Item2"), nullptr);
  EXPECT_LT(world.GetPointer().CentreOf(*world.Find("Item2")).y, 300) << "the list opens below the box";
  Click("ddInputList/Items/Item2");
  EXPECT_FALSE(dropdown.IsExpanded());
  EXPECT_EQ(world.Find("ddInputList"), nullptr) << "the list is gone at the end of the frame";
  EXPECT_EQ(dropdown.Value(), 2);
  EXPECT_EQ(dropdown.Caption()->Text(), "Khó");

  Click("ddInput");
  // The canvas reaches 540 to each side and 960 up and down, so this point is on screen but
  // outside the list. Closing this way must select nothing, which is why the changes still hold
  // only the 2.
  Tap({-500, -900});  // beside the list
  EXPECT_FALSE(dropdown.IsExpanded());
  EXPECT_EQ(changes, (std::vector<int>{2}));

  // The value was 2 and two options remain, so it is held to index 1.
  dropdown.SetOptions({"Có", "Không"});
  EXPECT_EQ(dropdown.Value(), 1) << "a selection past the new options moves to the last one";
  dropdown.SetValueWithoutNotify(0);
  EXPECT_EQ(dropdown.Caption()->Text(), "Có");
}

TEST_F(WidgetTest, AnInputFieldTakesTypingWhileFocused) {
  InputField& field = UiFactory::CreateInputField(canvas, "ifPara", "Nhập…", {600, 100}, {0, 200});
  UiFactory::CreateButton(canvas, "btnElsewhere", "", {200, 100}, {0, -300});
  std::vector<std::string> changes, ends;
  field.onValueChanged.Add(&canvas, [&changes](const std::string& text) { changes.push_back(text); });
  field.onEndEdit.Add(&canvas, [&ends](const std::string& text) { ends.push_back(text); });

  Type("ignored");  // nothing has the focus
  EXPECT_EQ(field.Text(), "");
  Click("ifPara");
  EXPECT_TRUE(field.IsFocused());
  Type("Việt Nam");
  Key("backspace");
  // Backspace has left "Việt Na"; moving the caret back one character puts the next input between
  // the N and the a.
  Key("left");
  Type("ạ");
  EXPECT_EQ(field.Text(), "Việt Nạa");
  EXPECT_EQ(field.TextLabel()->Text(), "Việt Nạa");
  EXPECT_FALSE(field.Placeholder()->IsEnabled());

  Click("btnElsewhere");
  EXPECT_FALSE(field.IsFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{"Việt Nạa"}));
  // Moving the caret and losing the focus raise no change event, so three edits give three
  // entries.
  EXPECT_EQ(changes, (std::vector<std::string>{"Việt Nam", "Việt Na", "Việt Nạa"}));

  field.SetText("");
  EXPECT_TRUE(field.Placeholder()->IsEnabled());
}

TEST_F(WidgetTest, NumberFieldsRefuseOtherCharacters) {
  struct Case {
    ContentType kind;
    std::string typed;
    std::string text;
  };
  // A minus counts only at the start and only the first decimal point is kept; refused characters
  // are dropped one by one while the rest of the input still goes in. A standard field drops tabs
  // and line breaks.
  const Case cases[] = {
      {ContentType::IntegerNumber, "-12a3-4", "-1234"},
      {ContentType::IntegerNumber, "3.5", "35"},
      {ContentType::DecimalNumber, "-1.5.2x", "-1.52"},
      {ContentType::Standard, "a\tb\nc", "abc"},
  };
  InputField& field = UiFactory::CreateInputField(canvas, "ifPara", "", {600, 100});
  for (const Case& c : cases) {
    // Emptied before each case, since what a number field accepts depends on the text already in
    // it.
    field.SetTextWithoutNotify("");
    field.SetContentType(c.kind);
    field.Focus();
    field.Type(c.typed);
    EXPECT_EQ(field.Text(), c.text) << c.typed;
  }
  field.SetTextWithoutNotify("");
  field.SetContentType(ContentType::Standard);
  field.SetCharacterLimit(4);
  // The four characters kept take seven bytes in UTF-8, and the rest of the input is cut off.
  field.Type("Đỉnh cao");
  EXPECT_EQ(field.Text(), "Đỉnh") << "the limit counts characters, not bytes";
}

TEST_F(WidgetTest, ReturnEndsTheEditAndADisabledFieldLosesTheFocus) {
  InputField& field = UiFactory::CreateInputField(canvas, "ifMethod", "", {600, 100});
  Click("ifMethod");
  Key("return");
  EXPECT_FALSE(field.IsFocused());
  Click("ifMethod");
  field.GetGameObject().SetActive(false);
  // Typing also steps a frame, in which the inactive field must give up the focus and take no
  // text.
  Type("x");
  EXPECT_EQ(ui.FocusedField(), nullptr);
  EXPECT_EQ(field.Text(), "");
}

TEST_F(WidgetTest, APressedButtonIsTintedWithoutChangingItsColour) {
  Button& button = UiFactory::CreateButton(canvas, "btnA", "A", {300, 100});
  auto* image = button.GetGameObject().GetComponent<Image>();
  const Color colour = Color::FromBytes(10, 20, 30);
  image->SetColor(colour);
  // Press and release go into separate frames here, unlike in Tap, so that the pressed state can
  // be seen between them.
  Queue(PointerEvent::Kind::Down, {0, 0});
  Step();
  EXPECT_TRUE(button.IsPressed());
  EXPECT_EQ(image->Tint(), button.GetTints().pressed);
  EXPECT_EQ(image->GetColor(), colour);
  Queue(PointerEvent::Kind::Up, {0, 0});
  Step();
  EXPECT_EQ(image->Tint(), button.GetTints().normal);
  // The disabled tint must show at once, without another frame.
  button.SetInteractable(false);
  EXPECT_EQ(image->Tint(), button.GetTints().disabled);
}

}  // namespace
}  // namespace engine
