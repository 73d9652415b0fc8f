#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "kit/core/SCompositeFormat.h"
#include "engine/core/Delegate.h"
#include "kit/core/SSingletonBasic.h"

namespace Pelikit {

// Log channels, a bit set; a line carries the member's name.
enum class Channel : std::uint32_t { Pelikit = 1, Other = 2 };

// Log priorities.
enum class Priority : std::int32_t { Info = 0, Warning = 1, Error = 2, FatalError = 3 };

// A log subscriber: the channel, the priority and the finished line.
using OnLogFunc = engine::Delegate<Channel, Priority, std::string_view>;

// The kit's logger: tags a message with a channel and a priority, marks it up with
// colours, writes it to the engine log at the matching level and hands the finished
// line to the OnLog subscribers. Everything is static except Init; the singleton only
// holds the channel mask, which no operation consults. Safe from any thread.
class SLogger : public SSingletonBasic<SLogger> {
 public:
  static constexpr Channel kAllChannels = static_cast<Channel>(0xFFFFFFFFu);

  // FinalLog(Pelikit, Info, message).
  static void Log(std::string_view message);
  // No output: this form is a quiet trace point in the kit.
  static void Log(Channel channel, std::string_view message);
  // FinalLog(channel, priority, message).
  static void Log(Channel channel, Priority priority, std::string_view message);
  // Formats "{0}", "{1}"… with the arguments (SCompositeFormat), then
  // FinalLog(channel, Info, result). A format that does not match its arguments throws
  // std::invalid_argument before anything is written.
  template <class... Args>
  requires(sizeof...(Args) > 0) static void Log(Channel channel, std::string_view format, const Args&... args) {
    FinalLog(channel, Priority::Info, FormatWith(format, args...));
  }
  // Formats as above, then FinalLog(channel, priority, result).
  template <class... Args>
  requires(sizeof...(Args) > 0) static void Log(Channel channel, Priority priority, std::string_view format,
                                                const Args&... args) {
    FinalLog(channel, priority, FormatWith(format, args...));
  }
  // No effect.
  static void Assert(bool condition, std::string_view message);

  // Builds the line, writes it to the engine log (Error and FatalError as errors,
  // Warning as a warning, Info as a message) and calls every subscriber in order.
  static void FinalLog(Channel channel, Priority priority, std::string_view message);
  // "<b><color=C>[Channel] </color></b> <color=P>message</color>" when `shouldColour`,
  // else "[Channel] message". A channel without a colour is written in black, after an
  // engine log error "Please add colour for channel N".
  static std::string ContructFinalString(Channel channel, Priority priority, std::string_view message,
                                         bool shouldColour);
  // "Pelikit", "Other", or the number for a value without a name.
  static std::string ChannelName(Channel channel);

  // Sets the singleton's mask to all channels.
  void Init() override;
  // The channel operations act on the singleton's mask (made on first use).
  static void ResetChannels();
  static void AddChannel(Channel channel);
  static void RemoveChannel(Channel channel);
  static void ToggleChannel(Channel channel);
  static void SetChannels(Channel channels);
  static Channel Channels();
  // True for every channel: the mask filters nothing.
  static bool IsChannelActive(Channel channel);

  // Adds a subscriber (a second equal one is added again, and called twice).
  static void SubscribeOnLog(const OnLogFunc& callback);
  // Removes one subscriber equal to `callback`.
  static void UnsubscribeOnLog(const OnLogFunc& callback);

  SLogger() = default;

 private:
  template <class... Args>
  static std::string FormatWith(std::string_view format, const Args&... args) {
    return SCompositeFormat::Format(format, Argument(args)...);
  }

  // Channels and priorities are written by name; everything else as SCompositeFormat takes it.
  template <class T>
  static SCompositeFormat::Argument Argument(const T& value) {
    if constexpr (std::is_same_v<T, Channel>) {
      return ChannelName(value);
    } else if constexpr (std::is_same_v<T, Priority>) {
      return PriorityName(value);
    } else {
      return value;
    }
  }

  static std::string_view PriorityName(Priority priority);

  std::atomic<std::uint32_t> channels{0};
};

}  // namespace Pelikit
