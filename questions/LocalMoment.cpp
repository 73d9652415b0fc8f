/*
 * Turns a wall-clock moment into the decimal text DataManager stores, taking the 64-bit value from
 * the engine's WallClock.
 */
#include "questions/LocalMoment.h"

#include "engine/core/WallClock.h"

namespace questions {

std::int64_t LocalMoment::Binary(std::chrono::system_clock::time_point moment) {
  return engine::WallClock::ToLocalBinary(moment);
}

std::string LocalMoment::Text(std::chrono::system_clock::time_point moment) { return std::to_string(Binary(moment)); }

}  // namespace questions
