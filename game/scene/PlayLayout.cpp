/*
 * Assembles the play screen and joins it to PlayPanel. Build creates the top row, then the
 * container of helps, question and answers, then eight sub-panels, putting pointers to them in
 * PlayPanel::Setup. PlayPanel is added when that is filled; after it come the steps that need its
 * address, which are the link back from OverPanel and the click handlers. Later siblings are drawn
 * in front, so creation order is also stacking order, except where SetAsFirstSibling sends a glow
 * or an outline to the back.
 */
#include "game/scene/PlayLayout.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/Countdown.h"
#include "game/KeyBinding.h"
#include "game/OverPanel.h"
#include "game/PlayPanel.h"
#include "game/SearchButton.h"
#include "game/StateButton.h"
#include "game/scene/AdvisoryLayout.h"
#include "game/scene/CallLayout.h"
#include "game/scene/ChartLayout.h"
#include "game/scene/OverLayout.h"
#include "game/scene/ReportLayout.h"
#include "game/scene/ReviveLayout.h"
#include "game/scene/SettingLayout.h"
#include "game/scene/Theme.h"
#include "game/scene/WinLayout.h"

namespace {

using engine::Vector2;

constexpr float kTopY = 860.0f;
constexpr float kTimerY = 640.0f;
constexpr float kTimerSize = 240.0f;
constexpr float kHelpY = 420.0f;
constexpr float kHelpSize = 140.0f;
// There is little room above and below: the question spans 280 to -20, the 50:50 caption ends at
// 289 and the first answer starts at -55. Change one of these sizes together with its neighbours.
constexpr float kQuestionY = 130.0f;
constexpr Vector2 kQuestionSize{1000.0f, 300.0f};
constexpr Vector2 kAnswerSize{1000.0f, 150.0f};
// The answers end above the banner's strip at the bottom of the screen.
constexpr float kFirstAnswerY = -130.0f;
// Answer centres fall at -130, -300, -470 and -640, so the last card ends at -715.
constexpr float kAnswerStep = 170.0f;
// The step of 170 leaves 20 between cards 150 high, and two outlines of 10 fill exactly that; a
// wider outline would overlap the next one.
constexpr float kOutlineWidth = 10.0f;
constexpr float kCheckSize = 96.0f;
constexpr const char* kLetters[] = {"A", "B", "C", "D"};
// The answer states, dark enough for the gold letters and white text on them; the
// outline and the check mark tell them apart beside the hue.
constexpr engine::Color kAnswerChosen = engine::Color::FromBytes(168, 74, 12);
constexpr engine::Color kAnswerRight = engine::Color::FromBytes(19, 122, 59);

// A pill with a label inside, for the question number and the score.
engine::Label& Pill(engine::GameObject& parent, std::string name, float x) {
  // The name is read here before the next statement moves from it, so the two must keep this
  // order. A box 360 wide centred at 345 comes within 165 of the middle, clear of the timer's
  // glow, which ends at 134.
  engine::Image& pill = Theme::Card(parent, name + "Box", {360.0f, 96.0f}, {x, kTimerY});
  engine::Label& label = Theme::Text(pill.GetGameObject(), std::move(name), "", 44.0f, {340.0f, 80.0f});
  label.SetColor(Theme::kGold);
  label.SetBold(true);
  label.SetWrap(false);
  return label;
}

// The grey overlay a help button's StateButton shows while the help is spent.
engine::Button& WithState(engine::Button& button) {
  engine::GameObject& object = button.GetGameObject();
  // The overlay is added after the button's other children, so it covers them. It takes no pointer
  // hits, so it greys the help without blocking the button beneath.
  engine::Image& overlay =
      engine::UiFactory::CreateImage(object, "imgDisable", Theme::kVeil, {kHelpSize, kHelpSize}, {}, kHelpSize * 0.5f);
  overlay.SetRaycastTarget(false);
  overlay.GetGameObject().SetActive(false);
  auto& state = *object.AddComponent<StateButton>();
  state.myButton = &button;
  state.imgDisable = &overlay;
  return button;
}

// A round help button with its icon and caption.
engine::Button& HelpButton(engine::GameObject& parent, std::string name, std::string_view icon, std::string caption,
                           float x) {
  return WithState(Theme::IconButton(parent, std::move(name), icon, std::move(caption), {x, kHelpY}, kHelpSize));
}

// The 50:50 help: its mark is the text itself.
engine::Button& FilterButton(engine::GameObject& parent, float x) {
  engine::Image& face = engine::UiFactory::CreateImage(parent, "btnFilter", Theme::kCard, {kHelpSize, kHelpSize},
                                                       {x, kHelpY}, kHelpSize * 0.5f);
  engine::GameObject& object = face.GetGameObject();
  engine::Button& button = *object.AddComponent<engine::Button>();
  engine::Label& mark = Theme::Text(object, "Mark", "50:50", 40.0f, {kHelpSize, kHelpSize});
  mark.SetBold(true);
  mark.SetWrap(false);
  // Half the face, 70, plus 36 puts the caption's centre 106 below the button's.
  engine::Label& caption = Theme::Text(object, "Caption", "50:50", Theme::kCaptionSize, {kHelpSize * 1.8f, 50.0f},
                                       {0.0f, -kHelpSize * 0.5f - 36.0f});
  caption.SetColor(Theme::kTextDim);
  caption.SetWrap(false);
  return WithState(button);
}

// The circular countdown: a faint track, the gold gauge with a glow that follows it, the
// dark middle with the seconds, and the time button over it all.
Countdown& Timer(engine::GameObject& parent, engine::Button*& timeButton) {
  engine::RectTransform& rect =
      engine::UiFactory::CreateElement(parent, "timer", {kTimerSize, kTimerSize}, {0.0f, kTimerY});
  engine::GameObject& object = rect.GetGameObject();
  const float radius = kTimerSize * 0.5f;
  engine::Image& track =
      engine::UiFactory::CreateImage(object, "imgTrack", Theme::kCard, {kTimerSize, kTimerSize}, {}, radius);
  track.SetRaycastTarget(false);
  // The glow is 14 larger than the track on each side and its radius grows by the same 14, so an
  // even ring shows around the timer.
  engine::Image& glow = engine::UiFactory::CreateImage(object, "imgChildren0", Theme::kGold.WithAlpha(0.35f),
                                                       {kTimerSize + 28.0f, kTimerSize + 28.0f}, {}, radius + 14.0f);
  // The glow needs the same radial fill as the gauge to be cut to the same arc; Countdown receives
  // it through imgChildren.
  glow.SetFillMethod(engine::FillMethod::Radial360);
  glow.SetRaycastTarget(false);
  // The glow is created after the track, so it has to be moved to the back; otherwise it would
  // tint the track's whole disc.
  glow.GetGameObject().SetAsFirstSibling();
  engine::Image& gauge =
      engine::UiFactory::CreateImage(object, "imgCircle", Theme::kGold, {kTimerSize, kTimerSize}, {}, radius);
  gauge.SetFillMethod(engine::FillMethod::Radial360);
  gauge.SetRaycastTarget(false);
  // Taking 44 off the diameter leaves a ring of the gauge 22 wide around the middle.
  const float inner = kTimerSize - 44.0f;
  engine::Image& middle =
      engine::UiFactory::CreateImage(object, "imgMiddle", Theme::kIndigo, {inner, inner}, {}, inner * 0.5f);
  middle.SetRaycastTarget(false);
  engine::Label& seconds = Theme::Text(object, "lblTime", "30", 110.0f, {inner, inner});
  seconds.SetBold(true);
  seconds.SetWrap(false);

  // A transparent image, made last so that it lies over the other parts, takes the presses for the
  // whole circle. The clear colour hides it while the object stays active.
  engine::Image& hit =
      engine::UiFactory::CreateImage(object, "btnTime", engine::colors::kClear, {kTimerSize, kTimerSize}, {}, radius);
  // The button goes out through the reference parameter because the PlayPanel that handles it does
  // not exist yet.
  timeButton = hit.GetGameObject().AddComponent<engine::Button>();

  Countdown::Setup setup;
  setup.lblTime = &seconds;
  setup.imgCircle = &gauge;
  setup.imgChildren = {&glow};
  setup.normalCl = Theme::kText;
  setup.highlightCl = Theme::kDanger;
  return *object.AddComponent<Countdown>(setup);
}

// An answer card: the edge, an outline shown while it is the chosen answer, the face whose
// colour shows the state, the text, and a check mark shown while it is the right answer.
struct Answer {
  engine::Button* button;
  engine::Image* face;
  engine::GameObject* outline;
  // Kept as an object, not an image, so that one switch covers the disc and the tick beneath it.
  engine::GameObject* check;
  engine::Label* label;
};

Answer AnswerCard(engine::GameObject& parent, std::size_t index) {
  const std::string letter = kLetters[index];
  const float y = kFirstAnswerY - kAnswerStep * static_cast<float>(index);
  engine::Image& card = Theme::Card(parent, "btn" + letter, kAnswerSize, {0.0f, y});
  engine::GameObject& object = card.GetGameObject();
  engine::Button& button = *object.AddComponent<engine::Button>();
  // The button's target is the card's edge image, which leaves the colour of the face to the
  // answer states.
  button.SetTargetGraphic(&card);
  // Index 0 is bound to "1" and "keypad 1", index 3 to "4" and "keypad 4".
  KeyBinding::Bind(button, {std::to_string(index + 1), "keypad " + std::to_string(index + 1)});

  // Adding the width on both sides gives 1020 by 170. The radius grows by the same 10, which keeps
  // the rim even around the corners.
  const Vector2 outlineSize{kAnswerSize.x + 2 * kOutlineWidth, kAnswerSize.y + 2 * kOutlineWidth};
  engine::Image& outline = engine::UiFactory::CreateImage(object, "imgOutline", Theme::kText, outlineSize, {},
                                                          Theme::kCardRadius + kOutlineWidth);
  outline.SetRaycastTarget(false);
  // First in child order means behind the card's other children, so the outline shows as a rim.
  outline.GetGameObject().SetAsFirstSibling();

  // The text box is 800 wide and shifted 40 left, so it ends at 360. The check mark, centred at
  // 420 with a half size of 48, starts at 372, so the two do not meet.
  engine::Label& label =
      Theme::Text(object, "lbl" + letter, "", 44.0f, {kAnswerSize.x - 200.0f, kAnswerSize.y - 16.0f}, {-40.0f, 0.0f});
  label.SetAlignment(engine::TextAlign::MiddleLeft);

  engine::Image& check = engine::UiFactory::CreateImage(object, "imgCheck", Theme::kText, {kCheckSize, kCheckSize},
                                                        {kAnswerSize.x * 0.5f - 80.0f, 0.0f}, kCheckSize * 0.5f);
  check.SetRaycastTarget(false);
  engine::Image& tick = engine::UiFactory::CreateImage(check.GetGameObject(), "Icon", kAnswerRight,
                                                       {kCheckSize * 0.7f, kCheckSize * 0.7f});
  tick.SetSprite(Theme::kIconCheck);
  tick.SetRaycastTarget(false);
  return {&button, &Theme::CardFace(card), &outline.GetGameObject(), &check.GetGameObject(), &label};
}

}  // namespace

engine::GameObject& PlayLayout::Build(engine::GameObject& parent) {
  engine::RectTransform& rect = engine::UiFactory::CreateElement(parent, "pPlay", {});
  rect.Stretch();
  engine::GameObject& panel = rect.GetGameObject();
  PlayPanel::Setup setup;

  // The top: the menu and learn buttons, the countdown between the question number and the score.
  engine::Button& menu = Theme::IconButton(panel, "btnMenu", Theme::kIconMenu, "", {-440.0f, kTopY}, 120.0f);
  KeyBinding::Bind(menu, {"escape"});
  engine::Button& learn = Theme::IconButton(panel, "btnLearn", Theme::kIconLearn, "", {440.0f, kTopY}, 120.0f);
  auto& search = *learn.GetGameObject().AddComponent<SearchButton>();
  // If the button has no child of this name, imgIcon keeps its default and the build goes on.
  if (engine::GameObject* icon = learn.GetGameObject().FindChild("Icon")) {
    search.imgIcon = icon->GetComponent<engine::Image>();
  }
  search.clEnable = Theme::kGold;
  search.clDisable = Theme::kText;
  setup.searchBtn = &search;
  setup.lblLevel = &Pill(panel, "lblLevel", -345.0f);
  setup.lblScore = &Pill(panel, "lblScore", 345.0f);
  // Timer fills this in, and it is dereferenced when the click handlers are bound below, so Timer
  // must run in between.
  engine::Button* time = nullptr;
  setup.timer = &Timer(panel, time);

  // The container: the helps, the question and the four answers.
  engine::RectTransform& container = engine::UiFactory::CreateElement(panel, "pContainer", {});
  container.Stretch();
  engine::GameObject& content = container.GetGameObject();
  setup.pContainer = &content;
  setup.btnFilter = &FilterButton(content, -360.0f);
  setup.btnCall = &HelpButton(content, "btnCall", Theme::kIconCall, "Gọi điện", -120.0f);
  setup.btnAsk = &HelpButton(content, "btnAsk", Theme::kIconAudience, "Khán giả", 120.0f);
  setup.btnAdvisory = &HelpButton(content, "btnAdvisory", Theme::kIconAdvisory, "Tư vấn", 360.0f);
  // The change-question help is never offered; it shares the last place.
  setup.btnReset = &HelpButton(content, "btnReset", Theme::kIconChange, "Đổi câu", 360.0f);

  engine::Image& question = Theme::Card(content, "imgQuestion", kQuestionSize, {0.0f, kQuestionY});
  setup.lblQues =
      &Theme::Text(question.GetGameObject(), "lblQues", "", 50.0f, {kQuestionSize.x - 80.0f, kQuestionSize.y - 60.0f});
  for (std::size_t i = 0; i < 4; ++i) {
    const Answer answer = AnswerCard(content, i);
    setup.btnAnswers[i] = answer.button;
    setup.imgAnswers[i] = answer.face;
    setup.imgOutlines[i] = answer.outline;
    setup.imgChecks[i] = answer.check;
    setup.lblAnswers[i] = answer.label;
  }
  setup.clChoose = kAnswerChosen;
  setup.clRight = kAnswerRight;
  setup.clDefault = Theme::kDefault;
  // Hides the helps, the question and the answers together. The top buttons, the pills and the
  // timer lie outside the container and are not affected.
  content.SetActive(false);

  // The sub-panels, in front of the screen.
  setup.pSetting = &SettingLayout::Build(panel);
  setup.pRevive = &ReviveLayout::Build(panel);
  setup.pOver = &OverLayout::Build(panel);
  setup.pWin = &WinLayout::Build(panel);
  setup.pChart = &ChartLayout::Build(panel);
  setup.pCall = &CallLayout::Build(panel);
  setup.pAdvisory = &AdvisoryLayout::Build(panel);
  setup.pReport = &ReportLayout::Build(panel);

  auto& play = *panel.AddComponent<PlayPanel>(setup);
  // PlayPanel needs pOver in its setup and OverPanel needs the PlayPanel, so one of the two links
  // has to be made afterwards.
  if (auto* over = setup.pOver->GetComponent<OverPanel>()) over->SetPlayPanel(play);
  menu.onClick.Add(&play, &PlayPanel::OnMenuButton);
  learn.onClick.Add(&play, &PlayPanel::OnLearnButton);
  time->onClick.Add(&play, &PlayPanel::OnTimeButton);
  // The letter lives in the handler, so the order of the array has to agree with kLetters: index 0
  // is A and index 3 is D.
  setup.btnAnswers[0]->onClick.Add(&play, &PlayPanel::OnAButton);
  setup.btnAnswers[1]->onClick.Add(&play, &PlayPanel::OnBButton);
  setup.btnAnswers[2]->onClick.Add(&play, &PlayPanel::OnCButton);
  setup.btnAnswers[3]->onClick.Add(&play, &PlayPanel::OnDButton);
  // Four helps get a handler; btnReset is left without one here.
  setup.btnFilter->onClick.Add(&play, &PlayPanel::OnFilterButton);
  setup.btnCall->onClick.Add(&play, &PlayPanel::OnCallButton);
  setup.btnAsk->onClick.Add(&play, &PlayPanel::OnGuestButton);
  setup.btnAdvisory->onClick.Add(&play, &PlayPanel::OnAdvisoryButton);
  return panel;
}
