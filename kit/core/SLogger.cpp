/*
 * Turns a message into one finished line, writes it to the engine log and then passes the same
 * line to the subscribers. Logging calls that produce output end in FinalLog, which builds the
 * text, picks the engine log level and walks a snapshot of the subscriber list. That list lives in
 * a process-wide slot behind a mutex, apart from the singleton and its atomic channel mask.
 * Subscribing and unsubscribing swap in an edited copy, so they can run while another thread is
 * logging.
 */
#include "kit/core/SLogger.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace Pelikit {
namespace {

using SubscriberList = std::vector<OnLogFunc>;

// The subscriber list is replaced whole on every change, so that a line being written on
// another thread sees the old list or the new one, never a half-changed one. Only the
// exchange of the reference is locked (briefly); subscribers are called outside it.
// (The standard atomic shared pointer would do, but ThreadSanitizer cannot see its lock.)
class SubscriberSlot {
 public:
  std::shared_ptr<const SubscriberList> Load() const {
    std::lock_guard guard(lock);
    return list;
  }

  template <class Change>
  void Replace(Change change) {
    // The lock spans copy, change and exchange, so two threads changing the list at once both have
    // their effect. The mutex is not recursive: a change must not call Load or Replace.
    std::lock_guard guard(lock);
    auto edited = std::make_shared<SubscriberList>(*list);
    change(*edited);
    list = std::move(edited);
  }

 private:
  mutable std::mutex lock;
  std::shared_ptr<const SubscriberList> list = std::make_shared<const SubscriberList>();
};

SubscriberSlot& Subscribers() {
  static SubscriberSlot subscribers;
  return subscribers;
}

std::string_view ChannelColour(Channel channel) {
  switch (channel) {
    case Channel::Pelikit: return "green";
    case Channel::Other: return "lightblue";
  }
  // Reached by a combined value such as 3, which is no single enumerator; the empty result makes
  // ContructFinalString fall back to black.
  return {};
}

std::string_view PriorityColour(Priority priority) {
  switch (priority) {
    case Priority::Info: return "black";
    case Priority::Warning: return "orange";
    case Priority::Error: return "red";
    case Priority::FatalError: return "red";
  }
  return "black";
}

}  // namespace

void SLogger::Log(std::string_view message) { FinalLog(Channel::Pelikit, Priority::Info, message); }

void SLogger::Log(Channel, std::string_view) {}

void SLogger::Log(Channel channel, Priority priority, std::string_view message) {
  FinalLog(channel, priority, message);
}

void SLogger::Assert(bool, std::string_view) {}

void SLogger::FinalLog(Channel channel, Priority priority, std::string_view message) {
  // A fatal line is built without markup, and subscribers get that plain form too.
  const std::string line = ContructFinalString(channel, priority, message, priority != Priority::FatalError);
  switch (priority) {
    case Priority::Error:
    case Priority::FatalError: engine::Log::Error(line); break;
    case Priority::Warning: engine::Log::Warning(line); break;
    case Priority::Info: engine::Log::Message(line); break;
  }
  // The snapshot keeps its list alive through the loop, so a subscriber may subscribe or
  // unsubscribe from its call; the change shows from the next line on.
  const std::shared_ptr<const SubscriberList> subscribers = Subscribers().Load();
  for (const OnLogFunc& subscriber : *subscribers) {
    if (!subscriber.IsAlive()) continue;
    // The line is passed as a view of a local string, so a subscriber that keeps it must copy it.
    engine::Guarded("SLogger OnLog subscriber", nullptr, [&] { subscriber(channel, priority, line); });
  }
}

std::string SLogger::ContructFinalString(Channel channel, Priority priority, std::string_view message,
                                         bool shouldColour) {
  const std::string_view priorityColour = PriorityColour(priority);
  std::string_view channelColour = ChannelColour(channel);
  if (channelColour.empty()) {
    channelColour = "black";
    // Written straight to the engine log, because FinalLog with the same channel would come back
    // here endlessly.
    engine::Log::Error(SCompositeFormat::Format("Please add colour for channel {0}", ChannelName(channel)));
  }
  if (!shouldColour) {
    return SCompositeFormat::Format("[{0}] {1}", ChannelName(channel), message);
  }
  return SCompositeFormat::Format("<b><color={0}>[{1}] </color></b> <color={2}>{3}</color>", channelColour,
                                  ChannelName(channel), priorityColour, message);
}

std::string SLogger::ChannelName(Channel channel) {
  switch (channel) {
    case Channel::Pelikit: return "Pelikit";
    case Channel::Other: return "Other";
  }
  return std::to_string(static_cast<std::uint32_t>(channel));
}

std::string_view SLogger::PriorityName(Priority priority) {
  switch (priority) {
    case Priority::Info: return "Info";
    case Priority::Warning: return "Warning";
    case Priority::Error: return "Error";
    case Priority::FatalError: return "FatalError";
  }
  return "Info";
}

void SLogger::Init() { channels.store(static_cast<std::uint32_t>(kAllChannels)); }

void SLogger::ResetChannels() { Instance()->channels.store(static_cast<std::uint32_t>(kAllChannels)); }

void SLogger::AddChannel(Channel channel) { Instance()->channels.fetch_or(static_cast<std::uint32_t>(channel)); }

// Clears only the given bits in one atomic step: mask 3 without Other (2) leaves 1.
void SLogger::RemoveChannel(Channel channel) { Instance()->channels.fetch_and(~static_cast<std::uint32_t>(channel)); }

void SLogger::ToggleChannel(Channel channel) { Instance()->channels.fetch_xor(static_cast<std::uint32_t>(channel)); }

void SLogger::SetChannels(Channel channels) { Instance()->channels.store(static_cast<std::uint32_t>(channels)); }

Channel SLogger::Channels() { return static_cast<Channel>(Instance()->channels.load()); }

bool SLogger::IsChannelActive(Channel) { return true; }

void SLogger::SubscribeOnLog(const OnLogFunc& callback) {
  if (!callback) return;
  Subscribers().Replace([&callback](SubscriberList& list) { list.push_back(callback); });
}

void SLogger::UnsubscribeOnLog(const OnLogFunc& callback) {
  Subscribers().Replace([&callback](SubscriberList& list) {
    // Takes out the earliest match only, so a callback added twice needs two removals.
    auto found = std::find(list.begin(), list.end(), callback);
    if (found != list.end()) list.erase(found);
  });
}

}  // namespace Pelikit
