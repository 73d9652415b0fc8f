/*
 * Builds the sheet on which the player reports a question and picks an answer. Build fills
 * ReportPanel::Setup with the question text, the answer buttons with their labels, and the line
 * for the answer; its loops take their count from the setup's own array. ReportPanel is then
 * added, and the answer buttons and the close button are bound to it. The panel is switched off
 * last.
 */
#include "game/scene/ReportLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/KeyBinding.h"
#include "game/ReportPanel.h"
#include "game/scene/Theme.h"

namespace {

using engine::Vector2;

constexpr Vector2 kSheetSize{980.0f, 1500.0f};
constexpr Vector2 kAnswerSize{860.0f, 130.0f};
constexpr float kFirstAnswerY = 60.0f;
// Cards 130 high leave a gap of 20: the first centre is at 60, the next at -90.
constexpr float kAnswerStep = 150.0f;
// Light answer cards, on which the answers' blue letters read well.
constexpr engine::Color kAnswerFace = engine::Color::FromBytes(236, 240, 250);

// One answer the player may pick: a card that is the button, with its text.
engine::Button& Answer(engine::GameObject& sheet, std::size_t index, engine::Label*& text) {
  const float y = kFirstAnswerY - kAnswerStep * static_cast<float>(index);
  engine::Image& card = Theme::Card(sheet, "btnAnswers" + std::to_string(index), kAnswerSize, {0.0f, y}, kAnswerFace);
  engine::Button& button = *card.GetGameObject().AddComponent<engine::Button>();
  button.SetTargetGraphic(&Theme::CardFace(card));
  // This writes through the reference into the caller's lblTexts slot, so a button and its text
  // share one index.
  text = &Theme::Text(card.GetGameObject(), "lblTexts" + std::to_string(index), "", 40.0f,
                      {kAnswerSize.x - 60.0f, kAnswerSize.y - 16.0f});
  text->SetAlignment(engine::TextAlign::MiddleLeft);
  text->SetColor(Theme::kTextOnGold);
  // Leaves pointer hits on the text to the card beneath, which is the button.
  text->SetRaycastTarget(false);
  return button;
}

}  // namespace

engine::GameObject& ReportLayout::Build(engine::GameObject& parent) {
  engine::RectTransform& rect = engine::UiFactory::CreateElement(parent, "pReport", {});
  rect.Stretch();
  engine::GameObject& panel = rect.GetGameObject();
  Theme::Veil(panel);
  engine::GameObject& sheet = Theme::Card(panel, "imgCard", kSheetSize, {}, Theme::kIndigo).GetGameObject();

  ReportPanel::Setup setup;
  Theme::Title(sheet, "lblHeading", "BÁO LỖI CÂU HỎI", Theme::kHeadingSize, {700.0f, 110.0f}, {0.0f, 610.0f});
  // The centre is 75 in from the sheet's top right corner, at 415 and 675. Half the button is 45,
  // which leaves 30 to both edges.
  engine::Button& close = Theme::IconButton(sheet, "btnClose", Theme::kIconClose, "",
                                            {kSheetSize.x * 0.5f - 75.0f, kSheetSize.y * 0.5f - 75.0f}, 90.0f);
  KeyBinding::Bind(close, {"escape"});
  setup.lblQues = &Theme::Text(sheet, "lblQues", "", Theme::kBodySize, {880.0f, 330.0f}, {0.0f, 380.0f});
  Theme::Text(sheet, "lblHint", "Chọn đáp án mà bạn cho là đúng:", Theme::kCaptionSize, {880.0f, 60.0f},
              {0.0f, 175.0f})
      .SetColor(Theme::kTextDim);
  for (std::size_t i = 0; i < setup.btnAnswers.size(); ++i) setup.btnAnswers[i] = &Answer(sheet, i, setup.lblTexts[i]);
  setup.lblAnswer = &Theme::Text(sheet, "lblAnswer", "", Theme::kBodySize, {880.0f, 80.0f}, {0.0f, -560.0f});
  setup.lblAnswer->SetColor(Theme::kGold);

  auto& report = *panel.AddComponent<ReportPanel>(setup);
  for (std::size_t i = 0; i < setup.btnAnswers.size(); ++i) {
    // Answers are counted from 1 here, so index 0 sends 1. The number is captured by value because
    // the loop variable is gone by the time of a click. The name report refers to the component
    // itself, not to a local object, so that capture holds for as long as the component lives.
    const auto value = static_cast<std::int32_t>(i + 1);
    setup.btnAnswers[i]->onClick.Add(&report, [&report, value] { report.OnItemButton(value); });
  }
  close.onClick.Add(&report, &ReportPanel::OnCloseButton);
  panel.SetActive(false);
  return panel;
}
