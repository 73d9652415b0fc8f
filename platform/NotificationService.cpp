/*
 * Holds notification channels and scheduled reminders in memory and mirrors them to a JSON file.
 * Load fills both lists at construction; after that, methods that alter them set `dirty`, and
 * Flush writes the whole document and clears the flag on success. Install ties this to the frame
 * loop, with ShowDue in the input phase and Flush in the flush phase. A reminder needs its channel
 * registered or loaded before Schedule accepts it, and it leaves the list when it falls due or
 * when everything is cancelled.
 */
#include "platform/NotificationService.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/FramePhase.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/TextFile.h"
#include "platform/UtcTime.h"

namespace platform {
namespace {

using nlohmann::json;

json ChannelJson(const NotificationChannel& channel) {
  return {{"id", channel.id}, {"name", channel.name}, {"description", channel.description},
          {"importance", channel.importance}};
}

// The two optional fields are left out when empty; ReminderFrom reads a missing one back as empty,
// so the round trip loses nothing.
json ReminderJson(const Reminder& reminder) {
  json entry = {{"id", reminder.id},       {"channel", reminder.channel}, {"title", reminder.title},
                {"text", reminder.text},   {"icon", reminder.icon},       {"due", UtcTime::Format(reminder.due)}};
  if (!reminder.largeIcon.empty()) entry["largeIcon"] = reminder.largeIcon;
  if (!reminder.data.empty()) entry["data"] = reminder.data;
  return entry;
}

// An entry without a text id is skipped, since Schedule finds channels by id. A missing importance
// reads as 3.
std::optional<NotificationChannel> ChannelFrom(const json& entry) {
  if (!entry.is_object() || !entry.value("id", json()).is_string()) return std::nullopt;
  return NotificationChannel{entry.value("id", ""), entry.value("name", ""), entry.value("description", ""),
                             entry.value("importance", 3)};
}

std::optional<Reminder> ReminderFrom(const json& entry) {
  if (!entry.is_object()) return std::nullopt;
  const std::optional<UtcTime::TimePoint> due = UtcTime::Parse(entry.value("due", ""));
  // Without a readable time the reminder could not be compared with the clock in ShowDue, so the
  // entry is dropped.
  if (!due) return std::nullopt;
  return Reminder{entry.value("id", std::int64_t{0}), entry.value("channel", ""), entry.value("title", ""),
                  entry.value("text", ""),            entry.value("icon", ""),    entry.value("largeIcon", ""),
                  entry.value("data", ""),            *due};
}

}  // namespace

NotificationService::NotificationService(std::filesystem::path file, std::unique_ptr<DesktopNotifier> notifier,
                                         Clock clock)
    : file(std::move(file)), notifier(std::move(notifier)), clock(std::move(clock)) {
  Load();
}

// Catches changes made after the last flush phase. The result is ignored because no later attempt
// follows.
NotificationService::~NotificationService() { Flush(); }

NotificationService& NotificationService::Install(engine::World& world, std::unique_ptr<NotificationService> service) {
  NotificationService& installed = world.AddService(std::move(service));
  // The hooks hold a plain reference to the service now held by the world, so it must stay alive
  // as long as they can run.
  world.AddFrameHook(engine::FramePhase::Input, [&installed] { installed.ShowDue(); });
  world.AddFrameHook(engine::FramePhase::Flush, [&installed] { installed.Flush(); });
  return installed;
}

void NotificationService::Load() {
  const std::optional<std::string> text = engine::TextFile::Read(file);
  if (!text) return;
  // With exceptions turned off, malformed text yields a discarded value, which is not an object;
  // the check below therefore covers both broken JSON and JSON of another shape.
  const json document = json::parse(*text, nullptr, false);
  if (!document.is_object()) {
    engine::Log::Warning("the reminder schedule " + file.string() + " is damaged; starting with none");
    return;
  }
  for (const json& entry : document.value("channels", json::array())) {
    if (std::optional<NotificationChannel> channel = ChannelFrom(entry)) channels.push_back(std::move(*channel));
  }
  for (const json& entry : document.value("scheduled", json::array())) {
    if (std::optional<Reminder> reminder = ReminderFrom(entry)) {
      // Keeps new ids clear of loaded ones: ids 3 and 7 give a next id of 8. The counter itself is
      // not saved, so ids of reminders already gone can return after a restart.
      nextId = std::max(nextId, reminder->id + 1);
      scheduled.push_back(std::move(*reminder));
    }
  }
}

void NotificationService::RegisterChannel(NotificationChannel channel) {
  // A replaced channel keeps its place in the list. Reminders refer to channels by id, so those
  // already scheduled stay attached.
  const auto same = std::find_if(channels.begin(), channels.end(),
                                 [&](const NotificationChannel& held) { return held.id == channel.id; });
  if (same != channels.end()) {
    *same = std::move(channel);
  } else {
    channels.push_back(std::move(channel));
  }
  dirty = true;
}

std::int64_t NotificationService::Schedule(std::string_view channelId, Reminder reminder) {
  const bool known = std::any_of(channels.begin(), channels.end(),
                                 [&](const NotificationChannel& held) { return held.id == channelId; });
  if (!known) {
    engine::Log::Warning("a reminder for the unregistered channel '" + std::string(channelId) + "' was dropped");
    return 0;
  }
  // Overwrites whatever id and channel the caller filled in. The counter starts at 1 and Load can
  // only raise it, which leaves 0 free to mean failure.
  reminder.id = nextId++;
  reminder.channel = std::string(channelId);
  scheduled.push_back(std::move(reminder));
  dirty = true;
  // The id is read from the stored element because `reminder` has been moved from.
  return scheduled.back().id;
}

void NotificationService::CancelAll() {
  // Comes before the empty check: reminders on display have already left the schedule, so an empty
  // list does not mean there is nothing to close.
  notifier->CloseAll();
  if (scheduled.empty()) return;
  scheduled.clear();
  dirty = true;
}

void NotificationService::ShowDue() {
  if (scheduled.empty()) return;
  const auto now = clock();
  std::vector<Reminder> due;
  std::erase_if(scheduled, [&](Reminder& reminder) {
    // A reminder due exactly now counts. So does one whose time passed while the game was not
    // running: it was loaded with the schedule and is shown on the first call.
    if (reminder.due > now) return false;
    due.push_back(std::move(reminder));
    return true;
  });
  if (due.empty()) return;
  dirty = true;
  // The schedule is already updated here, so a reminder is not kept for another try, whatever
  // becomes of its display.
  for (const Reminder& reminder : due) notifier->Show(reminder);
}

bool NotificationService::Flush() {
  if (!dirty) return true;
  json document = {{"channels", json::array()}, {"scheduled", json::array()}};
  for (const NotificationChannel& channel : channels) document["channels"].push_back(ChannelJson(channel));
  for (const Reminder& reminder : scheduled) document["scheduled"].push_back(ReminderJson(reminder));
  // Non-ASCII text is written as UTF-8 rather than escaped. The replace handler substitutes
  // invalid bytes, where the default would throw, and from the destructor that would end the
  // program.
  const std::optional<std::string> failure =
      engine::AtomicFile::Write(file, document.dump(2, ' ', false, json::error_handler_t::replace) + "\n");
  if (failure) {
    // Logs the first of a run of failures. `dirty` stays set, so the installed hook retries each
    // frame, and without this flag it would log each time; a success re-arms the message.
    if (!lastWriteFailed) engine::Log::Error("the reminder schedule was not written: " + *failure);
    lastWriteFailed = true;
    return false;
  }
  lastWriteFailed = false;
  dirty = false;
  return true;
}

}  // namespace platform
