/*
 * Converts between time points and ISO 8601 text, using the C library's UTC calendar functions so
 * that the local time zone plays no part.
 */
#include "platform/UtcTime.h"

#include <cstdio>
#include <ctime>
#include <string>

namespace platform {

std::string UtcTime::Format(TimePoint moment, bool milliseconds) {
  using namespace std::chrono;
  const auto sinceEpoch = duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count();
  std::time_t seconds = static_cast<std::time_t>(sinceEpoch / 1000);
  long long millis = sinceEpoch % 1000;
  // Division truncates towards zero, so moments before 1970 need a borrow: -1 ms gives 0 s and -1
  // ms, corrected to -1 s and 999 ms.
  if (millis < 0) {
    millis += 1000;
    --seconds;
  }
  std::tm parts{};
  ::gmtime_r(&seconds, &parts);
  char text[40];
  std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
  std::string formatted(text, length);
  if (milliseconds) {
    char fraction[8];
    std::snprintf(fraction, sizeof fraction, ".%03lld", millis);
    formatted += fraction;
  }
  return formatted + "Z";
}

std::optional<UtcTime::TimePoint> UtcTime::Parse(std::string_view text) {
  // strptime alone accepts looser spellings, such as fields with fewer digits; the fixed length
  // narrows that.
  if (text.size() != 20 || text.back() != 'Z') return std::nullopt;
  std::tm parts{};
  const std::string copy(text);
  const char* end = ::strptime(copy.c_str(), "%Y-%m-%dT%H:%M:%SZ", &parts);
  if (!end || *end != '\0') return std::nullopt;
  return std::chrono::system_clock::from_time_t(::timegm(&parts));
}

}  // namespace platform
