/*
 * Writes trace events as JSON lines to a stream the caller owns. One mutex guards the stream
 * pointer and the clock, so lines from several threads do not mix. SetClock stores the time that
 * later Emit calls stamp on their lines.
 */
#include "engine/core/Trace.h"

#include <cmath>
#include <mutex>
#include <ostream>

namespace engine {
namespace {

struct TraceState {
  std::mutex mutex;
  std::ostream* out = nullptr;
  double seconds = 0.0;
  std::uint64_t frame = 0;
};

TraceState& State() {
  static TraceState state;
  return state;
}

}  // namespace

void Trace::Open(std::ostream& out) {
  TraceState& state = State();
  std::lock_guard lock(state.mutex);
  state.out = &out;
  on.store(true, std::memory_order_relaxed);
}

void Trace::Close() {
  TraceState& state = State();
  std::lock_guard lock(state.mutex);
  on.store(false, std::memory_order_relaxed);
  if (state.out) state.out->flush();
  state.out = nullptr;
}

bool Trace::Flush() {
  TraceState& state = State();
  std::lock_guard lock(state.mutex);
  if (!state.out) return true;
  return static_cast<bool>(state.out->flush());
}

void Trace::SetClock(double seconds, std::uint64_t frame) {
  if (!IsOn()) return;
  TraceState& state = State();
  std::lock_guard lock(state.mutex);
  state.seconds = seconds;
  state.frame = frame;
}

void Trace::Emit(std::string_view ev, const Fields& fields) {
  TraceState& state = State();
  std::lock_guard lock(state.mutex);
  // Tested again under the lock: Close may have run since the caller's IsOn check.
  if (!state.out) return;
  Fields line;
  // Rounded to milliseconds: 1.23456 gives 1235 / 1000 = 1.235.
  line["t"] = std::round(state.seconds * 1000.0) / 1000.0;
  line["f"] = state.frame;
  line["ev"] = ev;
  if (fields.is_object()) {
    // A field keyed t, f or ev replaces the value set above.
    for (const auto& [key, value] : fields.items()) line[key] = value;
  }
  *state.out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

}  // namespace engine
