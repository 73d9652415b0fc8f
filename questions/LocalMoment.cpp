#include "questions/LocalMoment.h"

namespace questions {
namespace {

// Ticks from 0001-01-01 to 1970-01-01.
constexpr std::uint64_t kTicksAtUnixEpoch = 621355968000000000ULL;
constexpr std::uint64_t kLocalKind = 2ULL << 62;
constexpr std::uint64_t kTickMask = (1ULL << 62) - 1;

}  // namespace

std::int64_t LocalMoment::Binary(std::chrono::system_clock::time_point moment) {
  const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(moment.time_since_epoch()).count();
  const std::uint64_t ticks = kTicksAtUnixEpoch + static_cast<std::uint64_t>(sinceEpoch / 100);
  return static_cast<std::int64_t>(kLocalKind | (ticks & kTickMask));
}

std::string LocalMoment::Text(std::chrono::system_clock::time_point moment) { return std::to_string(Binary(moment)); }

}  // namespace questions
