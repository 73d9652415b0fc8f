#pragma once

#include <atomic>
#include <cstdint>
#include <iosfwd>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// The run's trace: one JSON object per line, {"t":…, "f":…, "ev":…, fields…}.
// Off unless opened; callers test IsOn() before building fields, so that a run
// without a trace pays one relaxed load per event. Safe to call from any thread.
class Trace {
 public:
  using Fields = nlohmann::ordered_json;

  // Starts writing to `out`, which must outlive the trace (until Close).
  static void Open(std::ostream& out);
  static void Close();
  // Writes out what is buffered; false when the stream failed (now or before).
  static bool Flush();
  static bool IsOn() { return on.load(std::memory_order_relaxed); }

  // The game clock stamped on every line; the frame loop sets it once a frame.
  static void SetClock(double seconds, std::uint64_t frame);

  // Writes one line; `fields` is an object (or null for none).
  static void Emit(std::string_view ev, const Fields& fields);

 private:
  static inline std::atomic<bool> on{false};
};

}  // namespace engine
