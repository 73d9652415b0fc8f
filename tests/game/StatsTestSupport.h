#pragma once

// A seeded history for the statistics tests.

#include <vector>

#include "game/GameRecord.h"

namespace gametest {

// Forty games: levels run 1…15, 1…15, 1…10 (games 14 and 29 won); game i scores i × 100
// except game 5 (99999, the best, older than the chart's thirty) and game 20 (3900, as
// much as the last game); the 50:50 in every second game, the call in every fourth, the
// audience in every third.
inline std::vector<GameRecord> FortyGames() {
  std::vector<GameRecord> games;
  for (int i = 0; i < 40; ++i) {
    GameRecord& game = games.emplace_back();
    game.level = i % 15 + 1;
    game.ending = game.level == 15 ? GameEnding::Won : GameEnding::WrongAnswer;
    game.score = i == 5 ? 99999 : i == 20 ? 3900 : i * 100;
    game.helpsUsed = {i % 2 == 0, i % 4 == 0, i % 3 == 0, false};
    game.endTime = 1'700'000'000 + i * 60;
  }
  return games;
}

}  // namespace gametest
