#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Moments written into our files as ISO 8601 text in UTC.
class UtcTime {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  // "2025-03-01T08:30:00Z" (whole seconds), or "2025-03-01T08:30:00.250Z" with milliseconds.
  static std::string Format(TimePoint moment, bool milliseconds = false);
  // The moment of a text in the whole-seconds form Format writes; none for anything else.
  static std::optional<TimePoint> Parse(std::string_view text);
};

}  // namespace platform
