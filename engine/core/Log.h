#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Message, Warning, Error };

// Returns "message", "warning" or "error", as the trace spells the level.
std::string_view LogLevelName(LogLevel level);

// The engine log. Errors (caught failures among them) always reach standard error and
// the log file; messages and warnings reach them only while the global switch is on.
// Every line reaches the trace and the listeners whether the switch is on or not.
// Safe to call from any thread.
class Log {
 public:
  using Listener = std::function<void(LogLevel, std::string_view)>;

  static void Message(std::string_view text) { Write(LogLevel::Message, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  // Writes the line, then calls the listeners outside the log's lock: a listener may
  // log in turn (its line reaches the listeners too).
  static void Write(LogLevel level, std::string_view text);

  // The global output switch (on at start); errors pass it.
  static void SetEnabled(bool enabled);
  static bool IsEnabled();

  // From now on, what reaches standard error also goes to `path` (see LogFile: lines
  // already there are kept, and only the newest megabyte). Replaces an earlier file.
  static void OpenFile(const std::filesystem::path& path);
  // Stops writing to the file; none open changes nothing.
  static void CloseFile();

  // Listeners see every line; the id removes the listener again.
  static std::uint64_t AddListener(Listener listener);
  // Returns once no other thread is inside the listener, so that what it captures may
  // go right after. It may be called from inside the listener itself.
  static void RemoveListener(std::uint64_t id);
};

}  // namespace engine
