#pragma once

#include <cstdint>
#include <optional>

#include "game/GameRecord.h"

// What the play screen notes of the game in progress, to make its record when the game
// ends: the helps spent, the revive, and the countdown time of each answered question
// (summed over the counts a revive restarts). A game gives one record at most. Main
// thread only.
class GameTally {
 public:
  // Forgets the last game: a new one starts at question 1.
  void Start();
  void UseHelp(Help help);
  // The player chose an answer after `seconds` of the current count.
  void Answer(double seconds);
  // The count of the current question ran out after `seconds`.
  void TimeOut(double seconds);
  // The revive video was rewarded: the answer that ended the game no longer counts, and
  // the question goes on with a new count.
  void Revive();
  // A right answer: the next question is shown.
  void NextQuestion();
  // The record of the game that ended now; none when this game already gave one.
  std::optional<GameRecord> Finish(GameEnding ending, std::int32_t level, std::int32_t score,
                                   std::int64_t endTime);

 private:
  GameRecord record;
  // Countdown time spent on the question on screen, and whether an answer closed it.
  std::int64_t questionMilliseconds = 0;
  bool answered = false;
  bool finished = false;
};
