/*
 * Condenses a list of games into the figures of the stats screen. One pass over the games gathers
 * the totals, a second takes the scores of the last kChartGames for the chart, and Scale picks an
 * axis for the highest of those. The records must come oldest first, since the recent ones are
 * taken from the end.
 */
#include "game/GameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>
#include <utility>

namespace {

// The smallest top of a scale that holds `highest` in at most kMaximumSteps steps of 1,
// 2, 2.5 or 5 times a power of ten, with its step.
std::pair<std::int32_t, std::int32_t> Scale(std::int32_t highest) {
  highest = std::max(highest, GameStats::kMinimumTop);
  std::pair<std::int32_t, std::int32_t> best{0, 0};
  for (std::int64_t power = 1; power <= highest; power *= 10) {
    for (const double factor : {1.0, 2.0, 2.5, 5.0, 10.0}) {
      // The cast keeps steps whole: at power 1 the factor 2.5 gives a step of 2.
      const auto step = static_cast<std::int64_t>(factor * static_cast<double>(power));
      // Rounds up: 130 in steps of 25 takes (130 + 24) / 25 = 6 steps, for a top of 150.
      const std::int64_t steps = (highest + step - 1) / step;
      if (steps > GameStats::kMaximumSteps) continue;
      const std::int64_t top = steps * step;
      // On equal tops the step found first stays, which is the finer one: for 100, once 20 is
      // accepted, 25 and 50 do not replace it.
      if (best.first == 0 || top < best.first) best = {static_cast<std::int32_t>(top), static_cast<std::int32_t>(step)};
    }
  }
  return best;
}

}  // namespace

GameStats GameStats::From(const std::vector<GameRecord>& records) {
  GameStats stats;
  std::array<std::int32_t, kHelpCount> helpGames{};
  std::int64_t levels = 0;
  for (const GameRecord& record : records) {
    ++stats.played;
    if (record.ending == GameEnding::Won) ++stats.won;
    stats.bestScore = std::max(stats.bestScore, record.score);
    levels += record.level;
    // Clamped for the index only: level 0 counts in the first slot, while the average uses the
    // level as recorded.
    const auto level = static_cast<std::size_t>(std::clamp<std::int32_t>(record.level, 1, kLevels));
    ++stats.lastLevels[level - 1];
    for (std::size_t help = 0; help < kHelpCount; ++help) helpGames[help] += record.helpsUsed[help] ? 1 : 0;
  }
  if (stats.played > 0) stats.averageLevel = static_cast<double>(levels) / stats.played;

  const auto most = std::max_element(helpGames.begin(), helpGames.end());
  // Helps used in equally many games go to the one earlier in Help; when none was used, no help is
  // named.
  if (*most > 0) stats.mostUsedHelp = static_cast<Help>(most - helpGames.begin());

  // Compared before subtracting, because the unsigned difference would wrap around for a short
  // list.
  const std::size_t first = records.size() > kChartGames ? records.size() - kChartGames : 0;
  for (std::size_t i = first; i < records.size(); ++i) stats.recentScores.push_back(records[i].score);
  const auto recentHighest = std::max_element(stats.recentScores.begin(), stats.recentScores.end());
  if (recentHighest != stats.recentScores.end()) {
    stats.recentBest = static_cast<std::size_t>(recentHighest - stats.recentScores.begin());
  }
  std::tie(stats.chartTop, stats.chartStep) =
      Scale(recentHighest == stats.recentScores.end() ? 0 : *recentHighest);
  return stats;
}

// Whole values keep their decimal: 12 gives "12,0".
std::string GameStats::DecimalText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  std::string written = text;
  // Whatever the C locale's mark, the comma is the one shown.
  const std::size_t mark = written.find_first_of(".,");
  if (mark != std::string::npos) written[mark] = ',';
  return written;
}
