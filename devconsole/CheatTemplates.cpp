/*
 * Builds the console's widget trees in code and registers each builder under a template name. A
 * builder creates its objects under the given parent and, where the tree needs behaviour, adds the
 * component that drives it, handing over the widgets just made. The floating button's tree also
 * contains the popup, which receives the two item templates by name instead of as objects.
 * AddHoldArea stands apart: it builds the press area straight under a parent and returns its
 * component.
 */
#include "devconsole/CheatTemplates.h"

#include <string>

#include "devconsole/CheatActiveButton.h"
#include "devconsole/CheatInputParaItem.h"
#include "devconsole/CheatToolButton.h"
#include "devconsole/FrameRateDisplay.h"
#include "devconsole/LogConsole.h"
#include "devconsole/PopupCheatTool.h"
#include "devconsole/SCheatTool.h"
#include "devconsole/StackLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Color.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "kit/popups/KitTemplates.h"
#include "kit/popups/PopupLayout.h"

namespace devconsole {
namespace {

using engine::Vector2;
using Pelikit::PopupLayout;

constexpr engine::Color kButtonColour = engine::Color::FromBytes(236, 94, 40);
// An alpha of 235 out of 255 is about 92% opaque, so what lies behind the log and frame-rate
// panels still shows faintly.
constexpr engine::Color kOverlayColour = engine::Color::FromBytes(8, 12, 28, 235);
constexpr float kButtonSide = 150.0f;

// The popup's card, clear of the banner strip at the bottom of the screen, and the places
// of its areas from the card's centre.
constexpr Vector2 kCard{1020.0f, 1640.0f};
// Around the screen's centre the card runs from −740 to 900, which on a 1920-unit-high canvas
// leaves 220 units below it and 60 above.
constexpr float kCardY = 80.0f;
constexpr Vector2 kInputArea{980.0f, 880.0f};
// The areas are stacked with 10 units between them: input from 680 down to −200, detail from −210
// to −670, recent entries from −680 to −750. Changing one height or centre means moving its
// neighbours too.
constexpr float kInputAreaY = 240.0f;
constexpr Vector2 kDetailArea{980.0f, 460.0f};
constexpr float kDetailAreaY = -440.0f;
constexpr Vector2 kRecentArea{980.0f, 70.0f};
constexpr float kRecentAreaY = -715.0f;
// Two columns of 480 with a gap of 20 fill the 980 units of the input area exactly.
constexpr Vector2 kMethodCell{480.0f, 58.0f};
constexpr Vector2 kRowCell{980.0f, 64.0f};
// Four cells of 236 with three gaps of 12 come to 980, the full width of the area; more columns
// than that need narrower cells.
constexpr Vector2 kRecentCell{236.0f, 64.0f};

// A root that is a canvas of its own.
engine::GameObject& CanvasRoot(engine::World& world, engine::GameObject* parent, std::string name) {
  engine::GameObject& root = *world.CreateObject(std::move(name), parent);
  root.AddComponent<engine::Canvas>();
  return root;
}

// An area of the card that only groups its children: it takes no touch of its own.
engine::GameObject& Area(engine::GameObject& parent, std::string name, Vector2 size, Vector2 position) {
  engine::RectTransform& rect = engine::UiFactory::CreateElement(parent, std::move(name), size, position);
  return rect.GetGameObject();
}

engine::Label& LeftLabel(engine::GameObject& parent, std::string name, float fontSize, Vector2 size, Vector2 position) {
  engine::Label& label = engine::UiFactory::CreateLabel(parent, std::move(name), "", fontSize, size, position);
  label.SetAlignment(engine::TextAlign::MiddleLeft);
  // Keeps the text from catching pointer events meant for whatever lies under it.
  label.SetRaycastTarget(false);
  return label;
}

engine::GameObject* BuildMethodItem(engine::World&, engine::GameObject* parent) {
  if (!parent) return nullptr;
  engine::Button& button = engine::UiFactory::CreateButton(*parent, "item", "", kMethodCell);
  // Relies on the button having a child named "Text" that carries a Label; the lookup is by name,
  // so renaming that child breaks this line. The recent entries below depend on the same name.
  button.GetGameObject().FindChild("Text")->GetComponent<engine::Label>()->SetFontSize(30.0f);
  return &button.GetGameObject();
}

engine::GameObject* BuildInputItem(engine::World&, engine::GameObject* parent) {
  if (!parent) return nullptr;
  engine::GameObject& row = engine::UiFactory::CreateElement(*parent, "row", kRowCell).GetGameObject();
  CheatInputParaItem::Widgets widgets;
  // The name spans −480 to −160 and the inputs −120 to 480, inside the 980-unit row. The three
  // inputs share one place and size because the row shows one of them at a time.
  widgets.lblName = &LeftLabel(row, "lblName", 32.0f, {320.0f, 64.0f}, {-320.0f, 0.0f});
  widgets.ifPara = &engine::UiFactory::CreateInputField(row, "ifPara", "value", {600.0f, 62.0f}, {180.0f, 0.0f});
  widgets.tggBool = &engine::UiFactory::CreateToggle(row, "tggBool", "on", {600.0f, 62.0f}, {180.0f, 0.0f});
  widgets.ddInput = &engine::UiFactory::CreateDropdown(row, "ddInput", {}, {600.0f, 62.0f}, {180.0f, 0.0f});
  row.AddComponent<CheatInputParaItem>(widgets);
  return &row;
}

// The method-invocation popup over the whole screen: the input area (search and list)
// with the message area in its place, the detail area, the recent entries.
engine::GameObject& BuildPopup(engine::World& world, engine::GameObject& parent) {
  engine::GameObject& root = PopupLayout::Root(world, &parent, "pCheatPopup");
  engine::GameObject& card = PopupLayout::Card(root, kCard, "Developer console");
  engine::RectTransform::Require(card).SetAnchoredPosition({0.0f, kCardY});
  PopupCheatTool::Widgets widgets;
  // The same constants name these templates in Register, so the popup and the registration cannot
  // drift apart.
  widgets.pfItemMethod = std::string(CheatTemplates::kMethodItem);
  widgets.pfInputItem = std::string(CheatTemplates::kInputItem);
  // Centred at (435, 750), the button covers 700 to 800 in height, above the input area's top edge
  // at 680.
  widgets.buttonQuit = &PopupLayout::Action(card, "buttonQuit", "X", PopupLayout::kSecondary, {110.0f, 100.0f},
                                            {kCard.x * 0.5f - 75.0f, kCard.y * 0.5f - 70.0f});

  engine::GameObject& input = Area(card, "pInputMethod", kInputArea, {0.0f, kInputAreaY});
  widgets.pInputMethod = &input;
  // The field spans −490 to 230 and the Clear button 250 to 490, side by side along the top of the
  // area. Their lower edge is at 350, and the list starts at 340.
  widgets.ifMethod = &engine::UiFactory::CreateInputField(input, "ifMethod", "Search", {720.0f, 90.0f}, {-130.0f, 395.0f});
  widgets.buttonClear = &PopupLayout::Action(input, "buttonClear", "Clear", PopupLayout::kSecondary, {240.0f, 90.0f},
                                             {370.0f, 395.0f});
  // Twelve rows of 58 with gaps of 6 take 762 of the 770 units, which makes room for 24 methods in
  // two columns.
  engine::GameObject& list = Area(input, "pMethodContain", {kInputArea.x, 770.0f}, {0.0f, -45.0f});
  list.AddComponent<StackLayout>(2, kMethodCell, Vector2{20.0f, 6.0f});
  widgets.pMethodContain = &list;

  engine::GameObject& message = Area(card, "pShowMessage", kInputArea, {0.0f, kInputAreaY});
  widgets.pShowMessage = &message;
  widgets.lblMessage = &PopupLayout::Text(message, "lblMessage", "", 44.0f, kInputArea - Vector2{40.0f, 40.0f}, {});

  engine::GameObject& detail = Area(card, "pDetail", kDetailArea, {0.0f, kDetailAreaY});
  widgets.pDetail = &detail;
  widgets.lblName = &PopupLayout::Text(detail, "lblName", "", 42.0f, {kDetailArea.x, 56.0f}, {0.0f, 200.0f});
  widgets.lblName->SetBold(true);
  widgets.lblDetail = &PopupLayout::Text(detail, "lblDetail", "", 32.0f, {kDetailArea.x, 70.0f}, {0.0f, 140.0f});
  engine::GameObject& rows = Area(detail, "pInputContain", {kDetailArea.x, 290.0f}, {0.0f, -25.0f});
  // Four rows of 64 with gaps of 6 take 274 of the 290 units; a fifth would bring that to 344.
  rows.AddComponent<StackLayout>(1, kRowCell, Vector2{0.0f, 6.0f});
  widgets.pInputContain = &rows;
  widgets.buttonRun = &PopupLayout::Action(detail, "buttonRun", "Run", PopupLayout::kPrimary, {300.0f, 64.0f},
                                           {0.0f, -195.0f});

  engine::GameObject& recent = Area(card, "pRecentContain", kRecentArea, {0.0f, kRecentAreaY});
  recent.AddComponent<StackLayout>(static_cast<int>(PopupCheatTool::kRecentCount), kRecentCell, Vector2{12.0f, 0.0f});
  // All the entries are made up front and start hidden. The popup gets their container, not the
  // buttons themselves.
  for (std::size_t i = 0; i < PopupCheatTool::kRecentCount; ++i) {
    engine::Button& entry = engine::UiFactory::CreateButton(recent, "btnRecent" + std::to_string(i), "", kRecentCell);
    entry.GetGameObject().FindChild("Text")->GetComponent<engine::Label>()->SetFontSize(24.0f);
    entry.GetGameObject().SetActive(false);
  }
  widgets.pRecentContain = &recent;

  // Comes last because the struct is moved away here: a widget assigned after this line would not
  // reach the popup.
  root.AddComponent<PopupCheatTool>(std::move(widgets));
  return root;
}

// The floating button at the left edge, and the popup over everything.
engine::GameObject* BuildCheatButton(engine::World& world, engine::GameObject* parent) {
  engine::GameObject& root = CanvasRoot(world, parent, "btnCheat");
  // The centre at x = −465 puts the left side of the 150-unit button at −540, the edge of a
  // 1080-unit-wide canvas.
  engine::Image& face = engine::UiFactory::CreateImage(root, "btnCheatTool", kButtonColour, {kButtonSide, kButtonSide},
                                                       {kButtonSide * 0.5f - 540.0f, 300.0f}, kButtonSide * 0.5f);
  engine::Label& caption = engine::UiFactory::CreateLabel(face.GetGameObject(), "lblCheat", "DEV", 40.0f, {kButtonSide, kButtonSide});
  caption.SetBold(true);
  // A press on the caption has to reach the face, which carries the CheatToolButton.
  caption.SetRaycastTarget(false);
  // Made before the CheatToolButton, whose constructor takes a pointer to it.
  engine::GameObject& popup = BuildPopup(world, root);
  face.GetGameObject().AddComponent<CheatToolButton>(&popup);
  return &root;
}

// The log console: the upper part of the screen, dimmed, with its lines and four buttons.
engine::GameObject* BuildLogConsole(engine::World& world, engine::GameObject* parent) {
  engine::GameObject& root = CanvasRoot(world, parent, "LOG_CONSOLE");
  // Centred at 460 and 1000 high, the panel reaches from −40 up to 960, the top edge of a
  // 1920-unit-high canvas.
  engine::Image& panel = engine::UiFactory::CreateImage(root, "pLogPanel", kOverlayColour, {1080.0f, 1000.0f}, {0.0f, 460.0f});
  engine::Label& status = LeftLabel(panel.GetGameObject(), "lblLogStatus", 30.0f, {1040.0f, 50.0f}, {0.0f, 465.0f});
  status.SetColor(engine::Color::FromBytes(247, 179, 45));
  engine::Label& lines = engine::UiFactory::CreateLabel(panel.GetGameObject(), "lblLog", "", 26.0f, {1040.0f, 800.0f}, {0.0f, 25.0f});
  // Aligned to the bottom, the last line of text sits just above the buttons; without wrapping, a
  // long line does not take up further rows.
  lines.SetAlignment(engine::TextAlign::LowerLeft);
  lines.SetWrap(false);
  lines.SetRaycastTarget(false);
  LogConsole& console = *panel.GetGameObject().AddComponent<LogConsole>(lines, status);
  // The explicit return type matters: plain deduction would drop the reference, and the handlers
  // below must be added to the real button. At 230 wide and 260 apart, the four buttons have gaps
  // of 30.
  const auto button = [&](std::string name, std::string caption, float x) -> engine::Button& {
    return PopupLayout::Action(panel.GetGameObject(), std::move(name), std::move(caption), PopupLayout::kSecondary,
                               {230.0f, 80.0f}, {x, -440.0f});
  };
  button("btnLogOlder", "Older", -390.0f).onClick.Add(&console, &LogConsole::ScrollUp);
  button("btnLogNewer", "Newer", -130.0f).onClick.Add(&console, &LogConsole::ScrollDown);
  button("btnLogClear", "Clear", 130.0f).onClick.Add(&console, &LogConsole::Clear);
  // Closing deactivates the whole canvas without destroying it, so its objects remain and can be
  // activated again. The capture refers to the object itself, not to the local name, and so
  // outlasts this function.
  button("btnLogClose", "Close", 390.0f).onClick.Add(&root, [&root] { root.SetActive(false); });
  return &root;
}

// The frame-rate display: a small panel in the top-right corner that takes no touch.
engine::GameObject* BuildFrameRateDisplay(engine::World& world, engine::GameObject* parent) {
  engine::GameObject& root = CanvasRoot(world, parent, "FPS_DISPLAY");
  // Centred at (400, 790), the panel ends 10 units from the right edge and 110 below the top of a
  // 1080 × 1920 canvas.
  engine::Image& panel = engine::UiFactory::CreateImage(root, "pFpsPanel", kOverlayColour, {260.0f, 120.0f},
                                                        {540.0f - 140.0f, 960.0f - 170.0f}, 16.0f);
  panel.SetRaycastTarget(false);
  engine::Label& label = engine::UiFactory::CreateLabel(panel.GetGameObject(), "lblFps", "", 36.0f, {240.0f, 110.0f});
  label.SetColor(engine::Color::FromBytes(140, 255, 160));
  label.SetBold(true);
  label.SetRaycastTarget(false);
  root.AddComponent<FrameRateDisplay>(label);
  return &root;
}

}  // namespace

// Each builder takes the world and a parent and returns the root it made; a new template needs a
// function of that shape and a name of its own here.
void CheatTemplates::Register(engine::World& world) {
  Pelikit::KitTemplates::RegisterMissing(world, SCheatTool::kCheatButtonTemplate, BuildCheatButton);
  Pelikit::KitTemplates::RegisterMissing(world, kMethodItem, BuildMethodItem);
  Pelikit::KitTemplates::RegisterMissing(world, kInputItem, BuildInputItem);
  Pelikit::KitTemplates::RegisterMissing(world, kLogConsole, BuildLogConsole);
  Pelikit::KitTemplates::RegisterMissing(world, kFrameRateDisplay, BuildFrameRateDisplay);
}

CheatActiveButton& CheatTemplates::AddHoldArea(engine::GameObject& parent) {
  engine::RectTransform& rect = engine::UiFactory::CreateElement(parent, std::string(kHoldAreaName), {kHoldAreaSide, kHoldAreaSide});
  // Anchors and pivot at the same corner with a zero offset pin the area to its parent's top left,
  // whatever the parent's size.
  rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
  rect.SetPivot({0.0f, 1.0f});
  rect.SetAnchoredPosition({});
  // Invisible, yet hit by the pointer.
  rect.GetGameObject().AddComponent<engine::Image>()->SetColor(engine::colors::kClear);
  // Goes on the same object as the image, since the hold area needs a graphic there to be hit.
  return *rect.GetGameObject().AddComponent<CheatActiveButton>();
}

}  // namespace devconsole
