/*
 * Turns the stored game records into figures and two charts by moving and resizing widgets that
 * already exist. Show reads the records, condenses them into stats and fills the labels; the chart
 * methods then read only stats, so it must be set before they run. Both charts scale their values
 * to the current size of their plot area, and marks beyond the available data are hidden. Widgets
 * are held as references and checked at use, so a missing one is skipped.
 */
#include "game/StatsPanel.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/AudioManager.h"
#include "game/GameHistory.h"

namespace {

// Stands for a figure that has no value while there are no games.
constexpr std::string_view kNothing = "–";
constexpr std::string_view kNoHelp = "Chưa dùng";
// Room kept over the highest bar for its count.
constexpr float kBarCountRoom = 50.0f;
// How far the best score's label sits above its point.
constexpr float kBestMarkRise = 48.0f;

// Wraps an array of raw widget pointers in references, index for index, so position i still means
// the same mark.
template <class T, std::size_t N>
std::array<engine::Ref<T>, N> Refs(const std::array<T*, N>& widgets) {
  std::array<engine::Ref<T>, N> refs;
  for (std::size_t i = 0; i < N; ++i) refs[i] = widgets[i];
  return refs;
}

// The text is copied into a string within the call, so a view of a temporary such as a
// std::to_string result is fine here.
void SetText(const engine::Ref<engine::Label>& label, std::string_view text) {
  if (engine::Label* target = label.Get()) target->SetText(std::string(text));
}

template <class T>
void SetActive(const engine::Ref<T>& widget, bool active) {
  if (T* target = widget.Get()) target->GetGameObject().SetActive(active);
}

// Puts `widget`'s pivot at `at` from its anchors (the chart's lower-left corner).
template <class T>
void Place(const engine::Ref<T>& widget, engine::Vector2 at) {
  if (T* target = widget.Get()) engine::RectTransform::Require(target->GetGameObject()).SetAnchoredPosition(at);
}

engine::Vector2 SizeOf(const engine::Ref<engine::RectTransform>& rect) {
  const engine::RectTransform* target = rect.Get();
  return target ? target->Size() : engine::Vector2{};
}

}  // namespace

StatsPanel::StatsPanel(Setup setup)
    : lblPlayed(setup.lblPlayed),
      lblWon(setup.lblWon),
      lblBest(setup.lblBest),
      lblAverage(setup.lblAverage),
      lblHelp(setup.lblHelp),
      lblEmpty(setup.lblEmpty),
      pCharts(setup.pCharts),
      pScoreChart(setup.pScoreChart),
      pLevelChart(setup.pLevelChart),
      imgPoints(Refs(setup.imgPoints)),
      imgLines(Refs(setup.imgLines)),
      imgGrid(Refs(setup.imgGrid)),
      lblGrid(Refs(setup.lblGrid)),
      imgBestMark(setup.imgBestMark),
      imgBestPlate(setup.imgBestPlate),
      lblBestMark(setup.lblBestMark),
      imgBars(Refs(setup.imgBars)),
      lblBarCounts(Refs(setup.lblBarCounts)) {}

void StatsPanel::Show(const std::any& /*data*/) {
  GameHistory* history = GameHistory::Of(GetWorld());
  // No value means that the history is missing or could not be read; an empty list means that it
  // was read and holds no games. Both give zero figures, but the message below differs.
  const std::optional<std::vector<GameRecord>> records =
      history ? history->Records(GameHistoryStore::AnswerTimes::Skip) : std::nullopt;
  stats = GameStats::From(records.value_or(std::vector<GameRecord>{}));
  ShowFigures();

  const bool charts = stats.played > 0;
  if (engine::GameObject* both = pCharts.Get()) both->SetActive(charts);
  SetActive(lblEmpty, !charts);
  SetText(lblEmpty, records ? kEmptyText : kUnreadableText);
  // The charts need data: the score chart reads the score at recentBest, which an empty list does
  // not have.
  if (!charts) return;
  ShowScoreChart();
  ShowLevelChart();
}

void StatsPanel::Hide() { GetGameObject().SetActive(false); }

void StatsPanel::OnCloseButton() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundGame::Sound_Button, 0);
  Hide();
}

void StatsPanel::ShowFigures() {
  const bool any = stats.played > 0;
  SetText(lblPlayed, std::to_string(stats.played));
  SetText(lblWon, std::to_string(stats.won));
  SetText(lblBest, std::to_string(stats.bestScore));
  SetText(lblAverage, any ? GameStats::DecimalText(stats.averageLevel) : std::string(kNothing));
  // Three cases: the name of the most used help, a "not used" text when games exist but none used
  // help, and the dash when there are no games.
  SetText(lblHelp, stats.mostUsedHelp ? HelpName(*stats.mostUsedHelp) : any ? kNoHelp : kNothing);
}

void StatsPanel::ShowScoreChart() {
  const engine::Vector2 size = SizeOf(pScoreChart);
  const std::vector<std::int32_t>& scores = stats.recentScores;
  const std::size_t count = scores.size();
  // Maps score i to its place in the plot area: the first at the left edge, the last at the right,
  // and chartTop at full height. Four scores on a width of 900 stand at 0, 300, 600 and 900.
  auto pointAt = [&](std::size_t i) {
    // A single score goes to the middle, since count - 1 would be a zero divisor.
    const float x = count == 1 ? size.x * 0.5f : size.x * static_cast<float>(i) / static_cast<float>(count - 1);
    return engine::Vector2{x, size.y * static_cast<float>(scores[i]) / static_cast<float>(stats.chartTop)};
  };

  for (std::size_t i = 0; i < imgPoints.size(); ++i) {
    SetActive(imgPoints[i], i < count);
    if (i < count) Place(imgPoints[i], pointAt(i));
  }
  // Line i joins points i and i + 1, so there is one line fewer than points. Testing i + 1 < count
  // avoids subtracting from the unsigned count.
  for (std::size_t i = 0; i < imgLines.size(); ++i) {
    engine::Image* line = imgLines[i].Get();
    if (!line) continue;
    line->GetGameObject().SetActive(i + 1 < count);
    if (i + 1 >= count) continue;
    const engine::Vector2 from = pointAt(i), to = pointAt(i + 1);
    const float dx = to.x - from.x, dy = to.y - from.y;
    engine::RectTransform& rect = line->GetRect();
    // The image is stretched to the distance between the points, keeping its thickness, then
    // centred between them and turned. From (0, 0) to (300, 400) it is 500 long, centred at (150,
    // 200) and turned by about 53 degrees.
    rect.SetSizeDelta({std::hypot(dx, dy), rect.SizeDelta().y});
    rect.SetAnchoredPosition({(from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f});
    line->GetGameObject().GetTransform().localEulerAngles.z = std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float>;
  }

  // There is one gridline more than steps, because zero has its own: a top of 40 with a step of 10
  // gives lines at 0, 10, 20, 30 and 40.
  const std::int32_t steps = stats.chartTop / stats.chartStep;
  for (std::size_t k = 0; k < kGridLines; ++k) {
    const bool shown = static_cast<std::int32_t>(k) <= steps;
    SetActive(imgGrid[k], shown);
    SetActive(lblGrid[k], shown);
    if (!shown) continue;
    const std::int32_t value = static_cast<std::int32_t>(k) * stats.chartStep;
    const float y = size.y * static_cast<float>(value) / static_cast<float>(stats.chartTop);
    Place(imgGrid[k], {size.x * 0.5f, y});
    Place(lblGrid[k], {0.0f, y});
    SetText(lblGrid[k], std::to_string(value));
  }

  // recentBest is an index into recentScores, not a score.
  const engine::Vector2 best = pointAt(stats.recentBest);
  Place(imgBestMark, best);
  SetText(lblBestMark, std::to_string(scores[stats.recentBest]));
  if (engine::Image* plate = imgBestPlate.Get()) {
    // Kept inside the chart: beside the edges, and under the point when it tops the chart.
    const float halfWidth = plate->GetRect().Size().x * 0.5f;
    // std::clamp needs its upper bound to be no less than the lower one; the inner max ensures
    // that when the plate is wider than the chart. A plate of 200 on a chart of 800 stays between
    // 100 and 700; on a chart of 150 it stands at 100.
    const float x = std::clamp(best.x, halfWidth, std::max(halfWidth, size.x - halfWidth));
    // In a chart 400 high, a point at 340 has its plate at 388, while one at 380 would reach 428
    // and so gets 332.
    const float y = best.y + kBestMarkRise <= size.y ? best.y + kBestMarkRise : best.y - kBestMarkRise;
    Place(imgBestPlate, {x, y});
  }
}

void StatsPanel::ShowLevelChart() {
  // Never negative, even when the plot area is lower than the room kept for the count.
  const float room = std::max(0.0f, SizeOf(pLevelChart).y - kBarCountRoom);
  const std::int32_t most = *std::max_element(stats.lastLevels.begin(), stats.lastLevels.end());
  for (std::size_t level = 0; level < GameStats::kLevels; ++level) {
    const std::int32_t games = stats.lastLevels[level];
    // A question no game ended at has no bar, not a sliver.
    SetActive(imgBars[level], games > 0);
    if (engine::Image* bar = imgBars[level].Get()) {
      // Bars are relative to the fullest level, which takes all the room: with 400 of room and a
      // maximum of 8, 2 games give 100. The floor of 1 avoids dividing by zero when all counts are
      // zero.
      bar->GetRect().SetHeight(room * static_cast<float>(games) / static_cast<float>(std::max(most, 1)));
    }
    SetText(lblBarCounts[level], std::to_string(games));
  }
}
