#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
class World;
}

namespace devconsole {

// The newest engine log lines (the kit's logger writes there too), kept for the log
// console from the moment the cheat tool starts, whether the log output is on or not.
// Lines may arrive on any thread; reading belongs to the main thread.
class LogHistory {
 public:
  // How many lines are kept; older ones are dropped.
  static constexpr std::size_t kCapacity = 200;

  struct Line {
    engine::LogLevel level;
    std::string text;
  };

  LogHistory();
  // Stops listening; returns once no line is being added.
  ~LogHistory();
  LogHistory(const LogHistory&) = delete;
  LogHistory& operator=(const LogHistory&) = delete;

  // The World's history, added to it unless it has one.
  static LogHistory& Install(engine::World& world);

  // The kept lines, oldest first.
  std::vector<Line> Lines() const;
  // Grows with every line added and with Clear, so that a reader sees a change.
  std::uint64_t Revision() const;
  // Forgets every kept line.
  void Clear();
  // Keeps a line, dropping the oldest beyond kCapacity.
  void Add(engine::LogLevel level, std::string_view text);

 private:
  mutable std::mutex mutex;
  std::deque<Line> lines;
  std::uint64_t revision = 0;
  std::uint64_t listener = 0;
};

}  // namespace devconsole
