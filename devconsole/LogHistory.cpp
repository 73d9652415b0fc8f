/*
 * Collects log lines through a listener registered for the object's whole life. One mutex guards
 * the lines and the revision, and readers get a copy, so they hold no lock while they work on it.
 */
#include "devconsole/LogHistory.h"

#include <memory>

#include "engine/core/World.h"

namespace devconsole {

LogHistory::LogHistory() {
  // The listener keeps a pointer to this object, so the object must stay at its address until the
  // destructor removes the listener.
  listener = engine::Log::AddListener([this](engine::LogLevel level, std::string_view text) { Add(level, text); });
}

LogHistory::~LogHistory() { engine::Log::RemoveListener(listener); }

LogHistory& LogHistory::Install(engine::World& world) {
  if (LogHistory* history = world.GetService<LogHistory>()) return *history;
  return world.AddService(std::make_unique<LogHistory>());
}

std::vector<LogHistory::Line> LogHistory::Lines() const {
  std::lock_guard lock(mutex);
  return {lines.begin(), lines.end()};
}

std::uint64_t LogHistory::Revision() const {
  std::lock_guard lock(mutex);
  return revision;
}

void LogHistory::Clear() {
  std::lock_guard lock(mutex);
  lines.clear();
  ++revision;
}

void LogHistory::Add(engine::LogLevel level, std::string_view text) {
  std::lock_guard lock(mutex);
  lines.push_back({level, std::string(text)});
  if (lines.size() > kCapacity) lines.pop_front();
  // A full history stays at the same size when a line is added, so the size alone would not reveal
  // the change.
  ++revision;
}

}  // namespace devconsole
