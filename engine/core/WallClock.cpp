/*
 * Adds an atomic offset to a base time source, and packs moments into a 64-bit form with a kind in
 * the top two bits and a tick count below.
 */
#include "engine/core/WallClock.h"

#include <limits>

namespace engine {
namespace {

// Ticks from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kTicksAtUnixEpoch = 621355968000000000LL;
constexpr std::uint64_t kKindMask = 3ULL << 62;
constexpr std::uint64_t kLocalKind = 2ULL << 62;
constexpr std::uint64_t kTickMask = (1ULL << 62) - 1;
constexpr std::int64_t kNanosecondsPerTick = 100;

}  // namespace

WallClock::TimePoint WallClock::Now() const {
  const TimePoint base = source ? source() : std::chrono::system_clock::now();
  // The offset is in nanoseconds; the system clock's own unit may be coarser, hence the cast.
  return base + std::chrono::duration_cast<std::chrono::system_clock::duration>(Offset());
}

void WallClock::Advance(std::chrono::nanoseconds by) { offset.fetch_add(by.count()); }

std::int64_t WallClock::ToLocalBinary(TimePoint moment) {
  const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(moment.time_since_epoch()).count();
  // The division drops what is below one tick, towards zero: 250 ns after the epoch adds 2 ticks.
  const std::int64_t ticks = kTicksAtUnixEpoch + sinceEpoch / kNanosecondsPerTick;
  return static_cast<std::int64_t>(kLocalKind | (static_cast<std::uint64_t>(ticks) & kTickMask));
}

std::optional<WallClock::TimePoint> WallClock::FromLocalBinary(std::int64_t binary) {
  const auto bits = static_cast<std::uint64_t>(binary);
  if ((bits & kKindMask) != kLocalKind) return std::nullopt;
  const std::int64_t sinceEpochTicks = static_cast<std::int64_t>(bits & kTickMask) - kTicksAtUnixEpoch;
  // Bounds the tick count in both directions, so that the multiplication by 100 below cannot
  // overflow.
  constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() / kNanosecondsPerTick;
  if (sinceEpochTicks > kLimit || sinceEpochTicks < -kLimit) return std::nullopt;
  const std::chrono::nanoseconds sinceEpoch(sinceEpochTicks * kNanosecondsPerTick);
  return TimePoint(std::chrono::duration_cast<TimePoint::duration>(sinceEpoch));
}

}  // namespace engine
