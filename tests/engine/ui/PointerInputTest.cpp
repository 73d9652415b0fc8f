/*
 * Feeds pointer events to a canvas and checks which element receives them and when a press becomes
 * a click or a drag. Tests either Tap a point or Queue single events and call Step to run a frame,
 * which allows a press to be spread over several frames. Buttons report through a counter,
 * listeners through a log of event names whose order is compared. Positions are canvas coordinates
 * with the origin at the centre and y pointing up.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/RectTransform.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

using Kind = PointerEvent::Kind;

class PointerInputTest : public testing_support::UiTestScene {
 protected:
  // A button that counts its clicks.
  Button& CountingButton(GameObject& parent, std::string name, Vector2 size, Vector2 position, int& clicks) {
    Button& button = UiFactory::CreateButton(parent, std::move(name), "", size, position);
    // The handler holds a reference to the caller's counter, so the counter has to outlive every
    // tap made on the button.
    button.onClick.Add(&parent, [&clicks] { ++clicks; });
    return button;
  }
  // A listener that writes down every event it gets.
  PointerListener& Recorder(GameObject& object, std::vector<std::string>& log) {
    auto* listener = object.AddComponent<PointerListener>();
    const std::pair<PointerEventType, const char*> types[] = {
        {PointerEventType::Down, "down"},        {PointerEventType::Up, "up"},     {PointerEventType::Click, "click"},
        {PointerEventType::BeginDrag, "begin"}, {PointerEventType::Drag, "drag"}, {PointerEventType::EndDrag, "end"}};
    for (const auto& [type, name] : types) {
      // Each handler keeps its own copy of the name but refers to the caller's log, which must
      // therefore outlive the listener's last event.
      listener->On(type, &object, [&log, name = std::string(name)](const PointerData&) { log.push_back(name); });
    }
    return *listener;
  }
};

TEST_F(PointerInputTest, TheFrontMostElementTakesTheClick) {
  int back = 0, front = 0;
  CountingButton(canvas, "btnBack", {400, 400}, {0, 0}, back);
  // Spans 0 to 200 on both axes and the back button -200 to 200, so (150, 150) hits both and
  // (-150, -150) just the back one.
  CountingButton(canvas, "btnFront", {200, 200}, {100, 100}, front);
  Tap({150, 150});  // under both: the later sibling is in front
  Tap({-150, -150});  // under the back one only
  EXPECT_EQ(front, 1);
  EXPECT_EQ(back, 1);

  // Sibling order decides the hit as it decides drawing: the first sibling lies furthest back.
  canvas.FindChild("btnFront")->SetAsFirstSibling();
  Tap({150, 150});
  EXPECT_EQ(back, 2) << "moved behind, the front button no longer takes the click";
  EXPECT_EQ(front, 1);
}

TEST_F(PointerInputTest, ClicksOnAChildBubbleToTheButton) {
  int clicks = 0;
  Button& button = CountingButton(canvas, "btnPlay", {300, 120}, {}, clicks);
  // With the text taking raycasts, the label is hit instead of the button. The click has to travel
  // up to the parent to be counted.
  button.GetGameObject().FindChild("Text")->GetComponent<Label>()->SetRaycastTarget(true);
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerInputTest, AGroupInFrontStopsThePointerOnlyWhileItBlocksRaycasts) {
  int clicks = 0;
  CountingButton(canvas, "btnBehind", {300, 300}, {}, clicks);
  Image& popup = UiFactory::CreateImage(canvas, "pPopup", colors::kBlack, {600, 600});
  // The group's settings are left alone for the first tap, so this also pins down that a new group
  // blocks raycasts.
  auto* group = popup.GetGameObject().AddComponent<CanvasGroup>();

  Tap({0, 0});
  EXPECT_EQ(clicks, 0) << "the popup in front takes the pointer";

  group->SetBlocksRaycasts(false);
  group->SetAlpha(0.0f);
  Tap({0, 0});
  EXPECT_EQ(clicks, 1) << "a hidden popup lets the pointer through";
}

TEST_F(PointerInputTest, AGroupThatIsNotInteractableKeepsItsButtonsFromClicking) {
  int clicks = 0;
  Image& panel = UiFactory::CreateImage(canvas, "pPanel", colors::kBlack, {600, 600});
  Button& button = CountingButton(panel.GetGameObject(), "btnInside", {300, 300}, {}, clicks);
  auto* group = panel.GetGameObject().AddComponent<CanvasGroup>();
  group->SetInteractable(false);
  Tap({0, 0});
  EXPECT_EQ(clicks, 0);
  // The button's own setting was not touched: IsInteractable also takes the groups above it into
  // account.
  EXPECT_FALSE(button.IsInteractable());

  group->SetInteractable(true);
  // The other way round: the group allows clicks and the button itself refuses them. Both have to
  // agree before a click counts.
  button.SetInteractable(false);
  Tap({0, 0});
  EXPECT_EQ(clicks, 0) << "a button that is not pressable ignores clicks";
  button.SetInteractable(true);
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerInputTest, NothingGetsEventsWhilePointerInputIsOff) {
  int clicks = 0;
  CountingButton(canvas, "btnA", {300, 300}, {}, clicks);
  auto* input = world.FindObjectOfType<PointerInput>();
  ASSERT_NE(input, nullptr);

  input->SetEnabled(false);
  Tap({0, 0});
  EXPECT_EQ(clicks, 0);
  input->SetEnabled(true);
  // A frame without new events gives anything held back from the earlier tap the chance to arrive.
  Step();
  EXPECT_EQ(clicks, 0) << "events that came while input was off are dropped, not delivered later";
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerInputTest, SwitchingPointerInputIsTraced) {
  testing_support::TraceCapture trace;
  auto* input = world.FindObjectOfType<PointerInput>();
  ASSERT_NE(input, nullptr);
  input->SetEnabled(false);
  input->SetEnabled(true);
  const auto events = trace.Events("input");
  // Input is on at the start, so both calls are real switches and each leaves one event, with the
  // new state as a boolean.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["value"], false);
  EXPECT_EQ(events[1]["value"], true);
}

TEST_F(PointerInputTest, SwitchingInputOffLetsGoOfAPressWithoutAClick) {
  std::vector<std::string> log;
  Image& area = UiFactory::CreateImage(canvas, "pHold", colors::kWhite, {300, 300});
  Recorder(area.GetGameObject(), log);
  auto* input = world.FindObjectOfType<PointerInput>();

  // The handler of the down switches input off (as a panel does while it plays out an answer).
  area.GetGameObject().GetComponent<PointerListener>()->On(PointerEventType::Down, &area, [&](const PointerData&) {
    // Recorder has set a handler for the down as well, yet one entry is expected: a later On for
    // the same type takes the earlier handler's place, so this one writes the entry itself.
    log.push_back("down");
    input->SetEnabled(false);
  });
  Tap({0, 0});
  // Switching off ends the press with an up so that the element is not left held, but no click
  // follows, although the tap's own release was at the same spot.
  EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
}

TEST_F(PointerInputTest, AClickNeedsTheDownAndTheUpOnTheSameElement) {
  int left = 0, right = 0;
  CountingButton(canvas, "btnLeft", {200, 200}, {-200, 0}, left);
  CountingButton(canvas, "btnRight", {200, 200}, {200, 0}, right);
  // The first pair goes down on the left and up on the right within one frame, the second the
  // other way across two frames. Neither button may count a click.
  Queue(Kind::Down, {-200, 0});
  Queue(Kind::Up, {200, 0});
  Step();
  Queue(Kind::Down, {200, 0});
  Step();
  Queue(Kind::Up, {-200, 0});
  Step();
  EXPECT_EQ(left + right, 0);

  Queue(Kind::Down, {200, 0});
  Step();
  // Released slightly off the press point but still inside the button, which spans 100 to 300 in
  // x. What counts is the element, not the exact position.
  Queue(Kind::Up, {210, 5});
  Step();
  EXPECT_EQ(right, 1) << "down and up in two frames on the same element is a click";
}

TEST_F(PointerInputTest, ADragSendsItsEventsToTheElementAndNeverClicks) {
  std::vector<std::string> log;
  Image& handle = UiFactory::CreateImage(canvas, "btnCheat", colors::kWhite, {100, 100});
  Recorder(handle.GetGameObject(), log);

  Queue(Kind::Down, {0, 0});
  Queue(Kind::Move, {4, 0});  // under the threshold: still a press
  // This move crosses the threshold and gives both the begin and the first drag. It is also far
  // outside the handle, which reaches 50 units from its centre: once pressed, the element keeps
  // getting the events.
  Queue(Kind::Move, {300, 400});
  Queue(Kind::Move, {320, 420});
  Queue(Kind::Up, {320, 420});
  Step();
  // The up comes before the end of the drag, and no click follows the up.
  EXPECT_EQ(log, (std::vector<std::string>{"down", "begin", "drag", "drag", "up", "end"}));

  log.clear();
  Queue(Kind::Down, {0, 0});
  Queue(Kind::Move, {5, 5});
  Queue(Kind::Up, {5, 5});
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "click"})) << "a small wobble is still a tap";
}

TEST_F(PointerInputTest, DragEventsCarryThePointerPositions) {
  std::vector<PointerData> drags;
  Image& handle = UiFactory::CreateImage(canvas, "btnCheat", colors::kWhite, {100, 100});
  handle.GetGameObject().AddComponent<PointerListener>()->On(
      PointerEventType::Drag, &handle, [&drags](const PointerData& data) { drags.push_back(data); });
  Queue(Kind::Down, {0, 0});
  Queue(Kind::Move, {100, 50});
  Queue(Kind::Move, {120, 40});
  Step();
  ASSERT_EQ(drags.size(), 2u);
  EXPECT_EQ(drags[1].position, (Vector2{120, 40}));
  EXPECT_EQ(drags[1].pressPosition, (Vector2{0, 0}));
  // The delta is measured from the previous move at (100, 50), not from the press: 120 - 100 and
  // 40 - 50.
  EXPECT_EQ(drags[1].delta, (Vector2{20, -10}));
  // The window's centre is (270, 480). Window y points down, so 40 canvas units up become 20
  // pixels less.
  EXPECT_EQ(drags[1].windowPosition, (Vector2{270 + 60, 480 - 20})) << "canvas (120, 40) at half scale";
}

TEST_F(PointerInputTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
  testing_support::LogCapture logs;
  int clicks = 0;
  Button& button = CountingButton(canvas, "btnBoom", {200, 200}, {}, clicks);
  // Drops the counter that CountingButton added, leaving just the two handlers below.
  button.onClick.RemoveAll();
  // Added first, so the counter behind it shows that the remaining handlers run after the
  // exception.
  button.onClick.Add(&button, [] { throw std::runtime_error("boom"); });
  button.onClick.Add(&button, [&clicks] { ++clicks; });
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(logs.Count(LogLevel::Error, "click handler of engine::Button on 'Canvas/btnBoom': boom"), 1);

  // With both handlers gone, the second tap neither throws nor counts.
  button.onClick.RemoveAll();
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerInputTest, TheDriverLocatorFindsTheCentreOfAnElement) {
  int clicks = 0;
  GameObject& panel = UiFactory::CreateElement(canvas, "pPanel", {600, 600}, {100, -200}).GetGameObject();
  Button& button = CountingButton(panel, "btnOk", {200, 100}, {50, 50}, clicks);
  button.GetGameObject().GetComponent<RectTransform>()->SetPivot({0.0f, 0.0f});  // the pivot at the lower-left corner: the centre moves
  const Vector2 centre = world.GetPointer().CentreOf(button.GetGameObject());
  // The panel's centre (100, -200), plus the button's offset (50, 50), which now places its lower
  // left corner, plus half its size (100, 50) gives (250, -100).
  EXPECT_EQ(centre, (Vector2{100 + 50 + 100, -200 + 50 + 50}));

  // The same button looked up by its path, as a script names it; a tap on the centre found has to
  // hit it.
  const Vector2 at = world.GetPointer().CentreOf(*world.Find("pPanel/btnOk"));
  Tap(at);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine
