/*
 * Registers a listener with the engine log, copies each line it receives into a list under a
 * mutex, and counts the stored lines by level and substring when a test asks.
 */
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace testing_support {

// Collects engine log lines for the life of the object.
class LogCapture {
 public:
  LogCapture() {
    id = engine::Log::AddListener([this](engine::LogLevel level, std::string_view text) {
      std::lock_guard lock(mutex);
      lines.push_back({level, std::string(text)});
    });
  }
  // The listener holds this object's address, so it has to be removed before the members are
  // destroyed.
  ~LogCapture() { engine::Log::RemoveListener(id); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // Lines of `level` that contain `part`.
  int Count(engine::LogLevel level, std::string_view part = {}) const {
    std::lock_guard lock(mutex);
    int count = 0;
    for (const auto& line : lines) {
      // An empty part is found in every text, so the default counts all lines of the level.
      if (line.level == level && line.text.find(part) != std::string::npos) ++count;
    }
    return count;
  }

 private:
  struct Line {
    engine::LogLevel level;
    std::string text;
  };
  mutable std::mutex mutex;
  std::vector<Line> lines;
  std::uint64_t id = 0;
};

}  // namespace testing_support
