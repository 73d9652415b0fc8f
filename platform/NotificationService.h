#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/DesktopNotifier.h"
#include "platform/Reminder.h"

namespace engine {
class World;
}

namespace platform {

// The notification service's desktop form. The registered channels and the scheduled
// reminders live in one file (notifications.json in the data folder):
//   {"channels": [{"id", "name", "description", "importance"}],
//    "scheduled": [{"id", "channel", "title", "text", "icon", "due", "largeIcon"?, "data"?}]}
// with `due` as ISO 8601 UTC text. Changes are written atomically, no later than the end
// of the frame that made them. A reminder whose time comes while the game runs is shown
// through the desktop notifier and leaves the schedule. Main thread only.
class NotificationService {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  // Loads the schedule from `file` (none yet: empty; unreadable: empty, with a warning,
  // and replaced at the next write). `clock` is the wall clock reminders fall due on.
  NotificationService(std::filesystem::path file, std::unique_ptr<DesktopNotifier> notifier,
                      Clock clock = &std::chrono::system_clock::now);
  // Writes what is not yet written.
  ~NotificationService();
  NotificationService(const NotificationService&) = delete;
  NotificationService& operator=(const NotificationService&) = delete;

  // Makes the service a service of `world`: due reminders are shown in each frame's input
  // phase, changes written in its flush phase.
  static NotificationService& Install(engine::World& world, std::unique_ptr<NotificationService> service);

  // Registers `channel`, replacing one with the same id.
  void RegisterChannel(NotificationChannel channel);
  // Schedules `reminder` on `channelId`; its id, or 0 when that channel is not registered
  // (dropped, with a warning).
  std::int64_t Schedule(std::string_view channelId, Reminder reminder);
  // Cancels every scheduled reminder and takes the ones on display off the desktop.
  void CancelAll();
  // Shows every reminder whose time has come and takes it off the schedule.
  void ShowDue();

  // The wall clock reminders fall due on.
  std::chrono::system_clock::time_point Now() const { return clock(); }

  const std::vector<NotificationChannel>& Channels() const { return channels; }
  // In the order scheduled.
  const std::vector<Reminder>& Scheduled() const { return scheduled; }

  // Writes the file when a change is not yet on disk; false (logged once) when the write
  // fails, and the next Flush tries again.
  bool Flush();
  const std::filesystem::path& File() const { return file; }

 private:
  void Load();

  std::filesystem::path file;
  std::unique_ptr<DesktopNotifier> notifier;
  Clock clock;
  std::vector<NotificationChannel> channels;
  std::vector<Reminder> scheduled;
  std::int64_t nextId = 1;
  bool dirty = false;
  bool lastWriteFailed = false;
};

}  // namespace platform
