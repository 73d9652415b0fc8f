#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <ctime>
#include <iostream>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/LogFile.h"
#include "engine/core/Trace.h"

namespace engine {
namespace {

struct ListenerEntry {
  std::uint64_t id = 0;
  Log::Listener listener;
  // Guarded by the state's mutex: calls under way on any thread, and whether it is gone.
  int calls = 0;
  bool removed = false;
};

struct LogState {
  std::mutex mutex;
  std::condition_variable callsEnded;
  std::atomic<bool> enabled{true};
  std::uint64_t nextId = 1;
  std::vector<std::shared_ptr<ListenerEntry>> listeners;
  std::unique_ptr<LogFile> file;
};

LogState& State() {
  static LogState state;
  return state;
}

// The listeners this thread is inside, innermost last.
thread_local std::vector<const ListenerEntry*> callingHere;

std::string Timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return std::string(text, length);
}

// Writes the line where it shows: standard error and the file. Under the state's lock.
void Show(LogState& state, LogLevel level, std::string_view text) {
  if (level != LogLevel::Error && !state.enabled.load(std::memory_order_relaxed)) return;
  std::string line = "[";
  line += LogLevelName(level);
  line += "] ";
  line += text;
  std::cerr << line << '\n';
  if (state.file) state.file->WriteLine(Timestamp() + ' ' + line);
}

// Runs one listener unless it has been removed meanwhile; counted, so that
// RemoveListener can wait for the call to end.
void CallListener(LogState& state, ListenerEntry& entry, LogLevel level, std::string_view text) {
  {
    std::lock_guard lock(state.mutex);
    if (entry.removed) return;
    ++entry.calls;
  }
  callingHere.push_back(&entry);
  try {
    entry.listener(level, text);
  } catch (...) {
    // Not logged again: the failing listener would see its own failure.
    std::cerr << "[error] a log listener threw while taking a line\n";
  }
  callingHere.pop_back();
  std::lock_guard lock(state.mutex);
  --entry.calls;
  state.callsEnded.notify_all();
}

void CallListeners(LogState& state, LogLevel level, std::string_view text) {
  std::vector<std::shared_ptr<ListenerEntry>> entries;
  {
    std::lock_guard lock(state.mutex);
    if (state.listeners.empty()) return;
    entries = state.listeners;
  }
  for (const auto& entry : entries) CallListener(state, *entry, level, text);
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
  {
    std::lock_guard lock(state.mutex);
    Show(state, level, text);
  }
  CallListeners(state, level, text);
}

void Log::SetEnabled(bool enabled) { State().enabled.store(enabled, std::memory_order_relaxed); }

bool Log::IsEnabled() { return State().enabled.load(std::memory_order_relaxed); }

void Log::OpenFile(const std::filesystem::path& path) {
  auto file = std::make_unique<LogFile>(path);
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  state.file = std::move(file);
}

void Log::CloseFile() {
  std::unique_ptr<LogFile> closed;
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  closed = std::move(state.file);
}

std::uint64_t Log::AddListener(Listener listener) {
  auto entry = std::make_shared<ListenerEntry>();
  entry->listener = std::move(listener);
  LogState& state = State();
  std::lock_guard lock(state.mutex);
  entry->id = state.nextId++;
  state.listeners.push_back(std::move(entry));
  return state.listeners.back()->id;
}

void Log::RemoveListener(std::uint64_t id) {
  LogState& state = State();
  std::unique_lock lock(state.mutex);
  const auto found = std::find_if(state.listeners.begin(), state.listeners.end(),
                                  [id](const auto& entry) { return entry->id == id; });
  if (found == state.listeners.end()) return;
  const std::shared_ptr<ListenerEntry> entry = *found;
  entry->removed = true;
  state.listeners.erase(found);
  // Calls on this thread (the listener removing itself) cannot end while we wait.
  const auto own = std::count(callingHere.begin(), callingHere.end(), entry.get());
  state.callsEnded.wait(lock, [&] { return entry->calls == own; });
}

}  // namespace engine
