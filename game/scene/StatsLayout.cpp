/*
 * Lays out the statistics screen: five figures on tiles, a line chart of recent scores and a bar
 * chart of where games ended. Only the widgets are made here, with empty texts and zero-length
 * lines and bars. Each one that shows data is recorded in a StatsPanel::Setup, which passes
 * through both chart builders and is given to the StatsPanel at the end. The arrays in that setup
 * decide how many grid lines, points and bars are created, so the loops follow their sizes.
 */
#include "game/scene/StatsLayout.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/KeyBinding.h"
#include "game/StatsPanel.h"
#include "game/scene/Theme.h"

namespace {

using engine::Vector2;

// The card stays clear of the banner strip at the foot of the menu.
constexpr Vector2 kCardSize{1000.0f, 1720.0f};
// On the 1920-unit canvas the card reaches from -790 to 930, which leaves 170 units free at the
// foot and 30 at the top.
constexpr Vector2 kCardPosition{0.0f, 70.0f};
constexpr float kValueSize = 58.0f;
constexpr float kSmallSize = 32.0f;

constexpr Vector2 kScoreChartSize{780.0f, 340.0f};
// Shifted right to make room for the score labels: the plot's left edge is at -340 and the card's
// at -500, so 160 units remain for labels 130 wide.
constexpr Vector2 kScoreChartPosition{50.0f, 10.0f};
constexpr float kLineWidth = 6.0f;
constexpr float kPointSize = 18.0f;
constexpr float kBestMarkSize = 38.0f;
constexpr Vector2 kBestPlateSize{150.0f, 46.0f};

constexpr Vector2 kLevelChartSize{900.0f, 360.0f};
constexpr Vector2 kLevelChartPosition{0.0f, -520.0f};
constexpr float kBarWidth = 38.0f;

// A figure on its tile: the value over its caption; returns the value's label.
engine::Label& Figure(engine::GameObject& card, std::string name, const char* caption, Vector2 size,
                      Vector2 position) {
  // `name` is still needed whole here; the next line moves it away.
  engine::GameObject& tile = Theme::Card(card, name + "Tile", size, position, Theme::kInset).GetGameObject();
  engine::Label& value = Theme::Title(tile, std::move(name), "", kValueSize, {size.x - 20.0f, 80.0f}, {0.0f, 28.0f});
  value.SetWrap(false);
  Theme::Text(tile, "Caption", caption, Theme::kCaptionSize, {size.x - 20.0f, 50.0f}, {0.0f, -48.0f})
      .SetColor(Theme::kTextDim);
  return value;
}

// An element of `chart` placed from its lower-left corner.
template <class T>
T& AtCorner(T& widget) {
  // Later anchored positions then count right and up from the parent's corner, as chart
  // coordinates do. The pivot is left alone, so a position says where the widget's pivot lands,
  // and callers that need another pivot set it themselves.
  engine::RectTransform& rect = engine::RectTransform::Require(widget.GetGameObject());
  rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  rect.SetAnchoredPosition({});
  return widget;
}

// Makes a chart shape that starts hidden and ignores the pointer. A radius of half the size gives
// a disc, and 0 a plain rectangle.
engine::Image& Mark(engine::GameObject& chart, std::string name, engine::Color colour, Vector2 size, float radius) {
  engine::Image& image = engine::UiFactory::CreateImage(chart, std::move(name), colour, size, {}, radius);
  image.SetRaycastTarget(false);
  image.GetGameObject().SetActive(false);
  return AtCorner(image);
}

// Creates the score chart's parts from back to front: grid, lines, best mark, points, plate.
// Siblings made later are drawn over earlier ones, so changing this order changes what covers
// what.
void ScoreChart(engine::GameObject& charts, StatsPanel::Setup& setup) {
  Theme::Text(charts, "lblScoreTitle", "Điểm của 30 ván gần nhất", Theme::kCaptionSize, {900.0f, 56.0f},
              {0.0f, 250.0f})
      .SetColor(Theme::kTextDim);
  engine::RectTransform& plot =
      engine::UiFactory::CreateElement(charts, "pScoreChart", kScoreChartSize, kScoreChartPosition);
  setup.pScoreChart = &plot;
  engine::GameObject& chart = plot.GetGameObject();
  for (std::size_t k = 0; k < setup.imgGrid.size(); ++k) {
    setup.imgGrid[k] = &Mark(chart, "imgGrid" + std::to_string(k), Theme::kCardEdge.WithAlpha(0.35f),
                             {kScoreChartSize.x, 2.0f}, 0.0f);
    engine::Label& value = AtCorner(Theme::Text(chart, "lblGrid" + std::to_string(k), "", kSmallSize, {130.0f, 40.0f}));
    // With the pivot on the right edge, a label's position fixes where its text ends, so numbers
    // of different lengths line up beside the plot.
    value.GetRect().SetPivot({1.0f, 0.5f});
    value.SetAlignment(engine::TextAlign::MiddleRight);
    value.SetWrap(false);
    value.SetColor(Theme::kTextDim);
    value.GetGameObject().SetActive(false);
    setup.lblGrid[k] = &value;
  }
  for (std::size_t i = 0; i < setup.imgLines.size(); ++i) {
    // Only the thickness is fixed here; the length starts at 0.
    setup.imgLines[i] = &Mark(chart, "imgLines" + std::to_string(i), Theme::kGold, {0.0f, kLineWidth}, 0.0f);
  }
  // Made before the points so that it lies beneath them: a white point of 18 centred on this gold
  // disc of 38 leaves a ring 10 units wide.
  setup.imgBestMark = &Mark(chart, "imgBestMark", Theme::kGold, {kBestMarkSize, kBestMarkSize}, kBestMarkSize * 0.5f);
  // Mark returns its shapes hidden, so the best mark, like the plate below, has to be switched on
  // again.
  setup.imgBestMark->GetGameObject().SetActive(true);
  for (std::size_t i = 0; i < setup.imgPoints.size(); ++i) {
    setup.imgPoints[i] =
        &Mark(chart, "imgPoints" + std::to_string(i), Theme::kText, {kPointSize, kPointSize}, kPointSize * 0.5f);
  }
  // The best score sits on a plate of the card's colour, so no line runs through its digits.
  engine::Image& plate = Mark(chart, "imgBestPlate", Theme::kIndigo, kBestPlateSize, kBestPlateSize.y * 0.5f);
  plate.GetGameObject().SetActive(true);
  setup.imgBestPlate = &plate;
  engine::Label& best = Theme::Title(plate.GetGameObject(), "lblBestMark", "", kSmallSize, kBestPlateSize);
  best.SetWrap(false);
  setup.lblBestMark = &best;
}

void LevelChart(engine::GameObject& charts, StatsPanel::Setup& setup) {
  Theme::Text(charts, "lblLevelTitle", "Số ván dừng lại ở mỗi câu", Theme::kCaptionSize, {900.0f, 56.0f},
              {0.0f, -260.0f})
      .SetColor(Theme::kTextDim);
  engine::RectTransform& plot =
      engine::UiFactory::CreateElement(charts, "pLevelChart", kLevelChartSize, kLevelChartPosition);
  setup.pLevelChart = &plot;
  engine::GameObject& chart = plot.GetGameObject();
  // The plot's width is shared equally among the bars. Ten bars, for example, would give slots of
  // 90 with centres at 45, 135 and so on.
  const float slot = kLevelChartSize.x / static_cast<float>(setup.imgBars.size());
  for (std::size_t level = 0; level < setup.imgBars.size(); ++level) {
    const float x = slot * (static_cast<float>(level) + 0.5f);
    // Tracks and level labels are numbered from 1, as the player reads them, while bars and counts
    // keep the array index from 0 in their names.
    const std::string number = std::to_string(level + 1);
    engine::Image& track =
        AtCorner(engine::UiFactory::CreateImage(chart, "imgTrack" + number, Theme::kInset, {kBarWidth, kLevelChartSize.y}));
    track.SetRaycastTarget(false);
    track.GetRect().SetPivot({0.5f, 0.0f});
    track.GetRect().SetAnchoredPosition({x, 0.0f});

    engine::Image& bar =
        AtCorner(engine::UiFactory::CreateImage(chart, "imgBars" + std::to_string(level), Theme::kGold, {kBarWidth, 0.0f}));
    bar.SetRaycastTarget(false);
    // The pivot at the bottom middle keeps the bar's foot on the baseline, so raising its height
    // makes it grow upwards only. The track behind it uses the same pivot and shows the full
    // height of 360.
    bar.GetRect().SetPivot({0.5f, 0.0f});
    bar.GetRect().SetAnchoredPosition({x, 0.0f});
    setup.imgBars[level] = &bar;

    engine::Label& count = Theme::Text(bar.GetGameObject(), "lblBarCounts" + std::to_string(level), "", kSmallSize,
                                       {slot + 10.0f, 40.0f});
    // Anchored to the top middle of its bar, the count rides 24 units above it at any height and
    // needs no placing of its own.
    count.GetRect().SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    count.GetRect().SetAnchoredPosition({0.0f, 24.0f});
    count.SetWrap(false);
    setup.lblBarCounts[level] = &count;

    engine::Label& label = AtCorner(Theme::Text(chart, "lblLevel" + number, number, kSmallSize, {slot, 40.0f}));
    label.GetRect().SetAnchoredPosition({x, -30.0f});
    label.SetWrap(false);
    label.SetColor(Theme::kTextDim);
  }
}

}  // namespace

engine::GameObject& StatsLayout::Build(engine::GameObject& parent) {
  engine::RectTransform& rect = engine::UiFactory::CreateElement(parent, "pStats", {});
  rect.Stretch();
  engine::GameObject& panel = rect.GetGameObject();
  Theme::Veil(panel);
  engine::GameObject& card = Theme::Card(panel, "imgCard", kCardSize, kCardPosition, Theme::kIndigo).GetGameObject();

  StatsPanel::Setup setup;
  Theme::Title(card, "lblTitle", "THỐNG KÊ", Theme::kHeadingSize, {600.0f, 100.0f}, {0.0f, 770.0f});
  engine::Button& close = Theme::IconButton(card, "btnClose", Theme::kIconClose, "", {410.0f, 770.0f}, 110.0f);
  KeyBinding::Bind(close, {"escape"});

  // Both rows of tiles span -455 to 455 with gaps of 20: three tiles of 290 set 310 apart, then
  // two of 445 at -232.5 and 232.5.
  setup.lblPlayed = &Figure(card, "lblPlayed", "Ván đã chơi", {290.0f, 170.0f}, {-310.0f, 590.0f});
  setup.lblWon = &Figure(card, "lblWon", "Ván thắng", {290.0f, 170.0f}, {0.0f, 590.0f});
  setup.lblBest = &Figure(card, "lblBest", "Điểm cao nhất", {290.0f, 170.0f}, {310.0f, 590.0f});
  setup.lblAverage = &Figure(card, "lblAverage", "Câu trung bình", {445.0f, 170.0f}, {-232.5f, 400.0f});
  setup.lblHelp = &Figure(card, "lblHelp", "Trợ giúp hay dùng", {445.0f, 170.0f}, {232.5f, 400.0f});

  // One object of the card's size holds both charts, so their offsets still count from the card's
  // centre and they can be hidden together.
  engine::RectTransform& charts = engine::UiFactory::CreateElement(card, "pCharts", kCardSize);
  setup.pCharts = &charts.GetGameObject();
  ScoreChart(charts.GetGameObject(), setup);
  LevelChart(charts.GetGameObject(), setup);

  engine::Label& empty = Theme::Text(card, "lblEmpty", "", Theme::kBodySize, {860.0f, 200.0f}, {0.0f, -150.0f});
  empty.GetGameObject().SetActive(false);
  setup.lblEmpty = &empty;

  // Every pointer in `setup` has to be filled before this line, since the component takes it at
  // creation.
  auto& stats = *panel.AddComponent<StatsPanel>(setup);
  close.onClick.Add(&stats, &StatsPanel::OnCloseButton);
  panel.SetActive(false);
  return panel;
}
