#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace questions {

// A moment in the 64-bit local date-time form the progress store keeps: the two
// top bits hold the kind "local" (binary 10, so the number is negative), the low
// 62 bits the UTC time in 100-nanosecond ticks since 0001-01-01 00:00:00.
class LocalMoment {
 public:
  static std::int64_t Binary(std::chrono::system_clock::time_point moment);
  // The decimal text of Binary, with its leading "-".
  static std::string Text(std::chrono::system_clock::time_point moment);
};

}  // namespace questions
