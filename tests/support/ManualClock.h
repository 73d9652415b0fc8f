#pragma once

#include <chrono>

namespace testing_support {

// A wall clock that stands still until the test moves it.
class ManualClock {
 public:
  std::chrono::system_clock::time_point Now() const { return now; }
  void Advance(std::chrono::seconds by) { now += by; }
  // For a service's clock parameter; the clock must outlive what holds it.
  auto Function() {
    return [this] { return now; };
  }

 private:
  std::chrono::system_clock::time_point now = std::chrono::system_clock::from_time_t(1'750'000'000);
};

}  // namespace testing_support
