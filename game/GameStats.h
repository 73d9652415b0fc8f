#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/GameRecord.h"

// The figures of the stats screen, worked out from the finished games (first kept
// first): the counts, the best score, the average question reached, the help used in
// the most games, the scores of the last games for the line chart with its scale, and
// how many games ended at each question for the bar chart.
struct GameStats {
  static constexpr std::size_t kChartGames = 30;
  static constexpr std::size_t kLevels = 15;
  // The chart's scale never goes below this, so that a few small scores do not fill it.
  static constexpr std::int32_t kMinimumTop = 100;
  // At most this many steps of the scale from 0 to its top.
  static constexpr std::int32_t kMaximumSteps = 5;

  std::int32_t played = 0;
  std::int32_t won = 0;
  std::int32_t bestScore = 0;
  double averageLevel = 0.0;  // 0 without games
  // The help spent in the most games; the first in button order among equals; none when
  // no game used one.
  std::optional<Help> mostUsedHelp;
  // The scores of the last kChartGames games, oldest first.
  std::vector<std::int32_t> recentScores;
  // Which of them is the best (the first among equals); 0 without games.
  std::size_t recentBest = 0;
  // The line chart's scale: gridlines every `chartStep` from 0 to `chartTop`.
  std::int32_t chartTop = kMinimumTop;
  std::int32_t chartStep = kMinimumTop / kMaximumSteps;
  // Games whose last question was 1 … 15 (index 0 is question 1).
  std::array<std::int32_t, kLevels> lastLevels{};

  // The figures of `records`.
  static GameStats From(const std::vector<GameRecord>& records);

  // The average with one decimal and a decimal comma, as Vietnamese writes it ("7,5").
  static std::string DecimalText(double value);
};
