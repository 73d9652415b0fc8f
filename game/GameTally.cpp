/*
 * Gathers one game's facts as play events arrive: countdown time adds up for the question on
 * screen, NextQuestion moves that sum into the record, and Finish hands the record out once, until
 * Start resets everything.
 */
#include "game/GameTally.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Rounds to the nearest millisecond and lifts negative times to 0: 1.2346 seconds gives 1235.
std::int64_t Milliseconds(double seconds) { return std::max<std::int64_t>(0, std::llround(seconds * 1000.0)); }

}  // namespace

void GameTally::Start() { *this = GameTally(); }

void GameTally::UseHelp(Help help) { record.helpsUsed[static_cast<std::size_t>(help)] = true; }

void GameTally::Answer(double seconds) {
  questionMilliseconds += Milliseconds(seconds);
  answered = true;
}

void GameTally::TimeOut(double seconds) {
  questionMilliseconds += Milliseconds(seconds);
  answered = false;
}

void GameTally::Revive() {
  record.revived = true;
  answered = false;
}

void GameTally::NextQuestion() {
  record.answerMilliseconds.push_back(static_cast<std::int32_t>(questionMilliseconds));
  questionMilliseconds = 0;
  answered = false;
}

std::optional<GameRecord> GameTally::Finish(GameEnding ending, std::int32_t level, std::int32_t score,
                                            std::int64_t endTime) {
  if (finished) return std::nullopt;
  finished = true;
  // A last answer has not been followed by NextQuestion, so its time is pushed here; after a
  // timeout or revive it is left out.
  if (answered) NextQuestion();
  GameRecord done = std::move(record);
  done.ending = ending;
  done.level = level;
  done.score = score;
  done.endTime = endTime;
  return done;
}
