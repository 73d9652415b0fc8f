/*
 * Checks the conversion between clock moments and a signed 64-bit local-time number, and the
 * adjustable clock that a World hands out. Conversions are tested against one value worked out by
 * hand and by round trips; the clock is tested on a fixed source, so real time passing cannot
 * change the result.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <time.h>

#include <chrono>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/WallClock.h"
#include "engine/core/World.h"

namespace {

using namespace std::chrono_literals;
using engine::WallClock;

// Sets the process's time zone for the life of the object.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    // Copied into a string because the setenv below may invalidate the pointer that getenv
    // returned.
    if (const char* old = getenv("TZ")) previous = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~TimeZone() {
    if (previous) {
      setenv("TZ", previous->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> previous;
};

TEST(WallClockForm, AKnownLocalMomentHasTheHandComputedNumberAndComesBack) {
  // 2025-01-01 07:00:00 at UTC+7 is 00:00:00 UTC, 1,735,689,600 s after 1970. Ticks since
  // 0001-01-01: 621,355,968,000,000,000 + 1,735,689,600 × 10^7 = 638,712,864,000,000,000;
  // with the top bits 10 the signed number is that minus 2^63.
  const TimeZone vietnam("<+07>-7");
  tm civil{};
  civil.tm_year = 2025 - 1900;
  civil.tm_mon = 0;
  civil.tm_mday = 1;
  civil.tm_hour = 7;
  // A negative value lets mktime decide from the zone whether daylight saving applies.
  civil.tm_isdst = -1;
  const auto moment = std::chrono::system_clock::from_time_t(mktime(&civil));

  EXPECT_EQ(WallClock::ToLocalBinary(moment), -8584659172854775808LL);
  EXPECT_EQ(WallClock::FromLocalBinary(-8584659172854775808LL), moment);
}

TEST(WallClockForm, MomentsRoundTripToTheTickAndOtherKindsAreRefused) {
  using TimePoint = std::chrono::system_clock::time_point;
  // A tick is 100 ns, so whole microseconds convert without loss where a finer clock reading might
  // not.
  const TimePoint now = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
  for (const TimePoint moment : {now, now + 6h, TimePoint{}}) {
    const std::int64_t binary = WallClock::ToLocalBinary(moment);
    // The top bits 10 set the sign bit, so a local number is negative.
    EXPECT_LT(binary, 0);
    EXPECT_EQ(WallClock::FromLocalBinary(binary), moment);
  }
  // Keeps the low 62 bits, the bare tick count, so that other kind bits can be put on top.
  const std::int64_t ticks = WallClock::ToLocalBinary(now) & ((1LL << 62) - 1);
  EXPECT_FALSE(WallClock::FromLocalBinary(ticks)) << "an unspecified kind";
  EXPECT_FALSE(WallClock::FromLocalBinary(ticks | (1LL << 62))) << "a UTC kind";
  EXPECT_FALSE(WallClock::FromLocalBinary(std::numeric_limits<std::int64_t>::min() | 5)) << "year 1, beyond the clock";
}

TEST(WallClock, AdvanceMovesWhatTheWorldsReadersSee) {
  engine::World world(1);
  const auto fixed = std::chrono::system_clock::from_time_t(1'750'000'000);
  world.GetWallClock().SetSource([fixed] { return fixed; });
  EXPECT_EQ(world.GetWallClock().Now(), fixed);
  world.GetWallClock().Advance(6h);
  // Advances add up, backwards too: 6 h − 30 min = 5 h 30 min.
  world.GetWallClock().Advance(-30min);
  EXPECT_EQ(world.GetWallClock().Now(), fixed + 5h + 30min);
  const WallClock::Source reader = WallClock::Of(world.GetWallClock());
  EXPECT_EQ(reader(), fixed + 5h + 30min);
}

}  // namespace
