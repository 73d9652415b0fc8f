#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Message, Warning, Error };

// Returns "message", "warning" or "error", as the trace spells the level.
std::string_view LogLevelName(LogLevel level);

// The engine log. One global switch decides whether lines reach standard error;
// every line reaches the trace and the listeners whether the switch is on or not.
// Safe to call from any thread.
class Log {
 public:
  using Listener = std::function<void(LogLevel, std::string_view)>;

  static void Message(std::string_view text) { Write(LogLevel::Message, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);

  // The global output switch (on at start).
  static void SetEnabled(bool enabled);
  static bool IsEnabled();

  // Listeners see every line; the id removes the listener again.
  static std::uint64_t AddListener(Listener listener);
  static void RemoveListener(std::uint64_t id);
};

}  // namespace engine
