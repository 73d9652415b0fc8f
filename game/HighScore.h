#pragma once

#include <cstdint>

// The stored best score, kept by the end-of-game panels.
class HighScore {
 public:
  // When `score` beats the stored high score: posts it to the leaderboard (when the kit
  // has one) and stores it. True when it was beaten; an equal score is not.
  static bool Record(std::int32_t score);
  // The stored high score (0 without a data manager).
  static std::int32_t Stored();
};
