#include "engine/core/Log.h"

#include <atomic>
#include <iostream>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Trace.h"

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::atomic<bool> enabled{true};
  std::uint64_t nextId = 1;
  std::vector<std::pair<std::uint64_t, Log::Listener>> listeners;
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Message: return "message";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "message";
}

void Log::Write(LogLevel level, std::string_view text) {
  if (Trace::IsOn()) Trace::Emit("log", {{"level", LogLevelName(level)}, {"text", text}});
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  if (state.enabled.load(std::memory_order_relaxed)) {
    std::cerr << '[' << LogLevelName(level) << "] " << text << '\n';
  }
  for (auto& [id, listener] : state.listeners) listener(level, text);
}

void Log::SetEnabled(bool enabled) { State().enabled.store(enabled, std::memory_order_relaxed); }

bool Log::IsEnabled() { return State().enabled.load(std::memory_order_relaxed); }

std::uint64_t Log::AddListener(Listener listener) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.listeners.emplace_back(state.nextId, std::move(listener));
  return state.nextId++;
}

void Log::RemoveListener(std::uint64_t id) {
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  std::erase_if(state.listeners, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine
