#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace engine {

// The wall clock the game sees: the system's time, moved by whatever the driver's
// `clock +S` added. Everything that reads the date and time of day (the daily reward,
// reminders, leaderboard and analytics stamps, the progress store's moments) reads it
// here, so that a moved clock moves them all. The frame loop's game time is separate.
// Now and Advance may be called from any thread; SetSource before other threads read.
class WallClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  using Source = std::function<TimePoint()>;

  // The system clock.
  WallClock() = default;

  // The source's time plus every Advance so far.
  TimePoint Now() const;
  // Moves the clock by `by` (negative moves it back).
  void Advance(std::chrono::nanoseconds by);
  // What Advance has added so far.
  std::chrono::nanoseconds Offset() const { return std::chrono::nanoseconds(offset.load()); }
  // Reads `source` instead of the system clock (tests stop the clock this way).
  void SetSource(Source source) { this->source = std::move(source); }
  // A function for a service's clock parameter; `clock` must outlive it.
  static Source Of(const WallClock& clock) {
    return [&clock] { return clock.Now(); };
  }

  // The 64-bit local date-time form that stored moments use: the top two bits 10 (a
  // local time, so the number is negative), the low 62 bits the moment in UTC as
  // 100-nanosecond ticks since 0001-01-01 00:00:00.
  static std::int64_t ToLocalBinary(TimePoint moment);
  // The moment of that form; none when its kind bits are not "local" or the moment lies
  // outside what the system clock can hold (years 1678 to 2261).
  static std::optional<TimePoint> FromLocalBinary(std::int64_t binary);

 private:
  Source source;
  std::atomic<std::int64_t> offset{0};
};

}  // namespace engine
