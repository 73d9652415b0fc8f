/*
 * Builds the audience poll: a card with four columns and a button that reports to ChartPanel.
 * Column returns the item standing on the base line, and ChartPanel is constructed with those four
 * objects; the bar and its percentage hang under the item, while the track and the letter are its
 * siblings. Bars start at height zero with empty percentages. The component is added after the
 * columns, the click handler after the component, and the panel is switched off last.
 */
#include "game/scene/ChartLayout.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/ChartPanel.h"
#include "game/scene/Theme.h"

namespace {

constexpr float kColumnStep = 190.0f;
constexpr float kColumnWidth = 120.0f;
constexpr float kBaseY = -280.0f;
constexpr const char* kLetters[] = {"A", "B", "C", "D"};

// One answer's column: a track, the bar growing up from the base line, its percentage
// riding on the bar's top, and the letter under it.
engine::GameObject& Column(engine::GameObject& card, std::size_t index) {
  // Subtracting 1.5 centres four columns on the card, at -285, -95, 95 and 285. Another count
  // needs another offset and matching entries in kLetters.
  const float x = kColumnStep * (static_cast<float>(index) - 1.5f);
  // The track takes its height from ChartPanel's own bar for 100 percent, so the two share one
  // scale. Raising its centre by half that height sets its foot on kBaseY.
  const float top = ChartPanel::BarHeight(100.0f);
  engine::Image& track = engine::UiFactory::CreateImage(card, "imgTrack" + std::to_string(index), Theme::kInset,
                                                        {kColumnWidth, top}, {x, kBaseY + top * 0.5f}, 12.0f);
  track.SetRaycastTarget(false);

  engine::RectTransform& item = engine::UiFactory::CreateElement(card, "items" + std::to_string(index),
                                                                 {kColumnWidth, 0.0f}, {x, kBaseY});
  engine::Image& bar =
      engine::UiFactory::CreateImage(item.GetGameObject(), "imgBar", Theme::kGold, {kColumnWidth, 0.0f}, {}, 12.0f);
  bar.SetRaycastTarget(false);
  engine::RectTransform& barRect = engine::RectTransform::Require(bar.GetGameObject());
  // With the pivot on the bottom edge, a change of height moves just the top. The position is
  // zeroed after the pivot is set, so that this edge lies on the item's base line.
  barRect.SetPivot({0.5f, 0.0f});
  barRect.SetAnchoredPosition({});

  engine::Label& percent = Theme::Text(bar.GetGameObject(), "lblPercent", "", Theme::kCaptionSize, {180.0f, 56.0f});
  engine::RectTransform& percentRect = engine::RectTransform::Require(percent.GetGameObject());
  // Both anchors sit at the top centre of the bar, so the label rises with it and needs no move of
  // its own when the height changes.
  percentRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  percentRect.SetAnchoredPosition({0.0f, 36.0f});
  percent.SetWrap(false);
  percent.SetBold(true);

  engine::Label& letter = Theme::Title(card, "lblLetter" + std::to_string(index), kLetters[index], Theme::kHeadingSize,
                                       {kColumnWidth, 90.0f}, {x, kBaseY - 60.0f});
  letter.SetWrap(false);
  return item.GetGameObject();
}

}  // namespace

engine::GameObject& ChartLayout::Build(engine::GameObject& parent) {
  engine::RectTransform& rect = engine::UiFactory::CreateElement(parent, "pChart", {});
  rect.Stretch();
  engine::GameObject& panel = rect.GetGameObject();
  Theme::Veil(panel);
  engine::GameObject& card = Theme::Card(panel, "imgCard", {920.0f, 1100.0f}, {}, Theme::kIndigo).GetGameObject();
  engine::Image& icon =
      engine::UiFactory::CreateImage(card, "imgAudience", Theme::kGold, {130.0f, 130.0f}, {0.0f, 430.0f});
  icon.SetSprite(Theme::kIconAudience);
  icon.SetRaycastTarget(false);
  Theme::Title(card, "lblTitle", "Ý KIẾN KHÁN GIẢ", Theme::kHeadingSize, {840.0f, 100.0f}, {0.0f, 300.0f});

  std::array<engine::GameObject*, 4> items{};
  for (std::size_t i = 0; i < items.size(); ++i) items[i] = &Column(card, i);
  engine::Button& ok = Theme::PrimaryButton(card, "btnOke", "ĐỒNG Ý", {0.0f, -450.0f});

  auto& chart = *panel.AddComponent<ChartPanel>(items);
  ok.onClick.Add(&chart, &ChartPanel::OnOkeButton);
  panel.SetActive(false);
  return panel;
}
