/*
 * Sends reminders to the desktop or, failing that, to the log. The first Show decides whether the
 * desktop is reachable, and that answer holds for the notifier's life. Notifications that were
 * shown are kept in a list, one reference each, so that CloseAll can withdraw them; Forget only
 * drops the references.
 */
#include "platform/DesktopNotifier.h"

#include <libnotify/notify.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace platform {
namespace {

// A session bus to talk to; without one, asking would make GLib try to start one.
bool HasSessionBus() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address && *address) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code error;
  // Without the variable, the bus socket's usual place in the runtime folder counts; the error
  // code keeps exists() from throwing.
  return runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", error);
}

void LogReminder(const Reminder& reminder) { engine::Log::Message("reminder: " + reminder.title + ": " + reminder.text); }

}  // namespace

DesktopNotifier::DesktopNotifier(Mode mode, std::filesystem::path iconFolder)
    : mode(mode), iconFolder(std::move(iconFolder)) {}

DesktopNotifier::~DesktopNotifier() {
  // The references go before libnotify is shut down, which happens only if it was initialised.
  Forget();
  if (reach == Reach::Yes) notify_uninit();
}

std::filesystem::path DesktopNotifier::IconFile(const std::string& icon) const {
  if (icon.empty()) return {};
  return iconFolder / (icon + ".png");
}

bool DesktopNotifier::DesktopReachable() {
  if (reach == Reach::Unknown) {
    // The order matters: LogOnly stops here before the bus or libnotify is touched.
    const bool ready = mode == Mode::Desktop && HasSessionBus() && notify_init("trithuc");
    reach = ready ? Reach::Yes : Reach::No;
  }
  return reach == Reach::Yes;
}

void DesktopNotifier::Show(const Reminder& reminder) {
  if (!DesktopReachable()) {
    LogReminder(reminder);
    return;
  }
  const std::filesystem::path icon = IconFile(reminder.icon);
  NotifyNotification* notification =
      notify_notification_new(reminder.title.c_str(), reminder.text.c_str(), icon.empty() ? nullptr : icon.c_str());
  GError* error = nullptr;
  if (!notify_notification_show(notification, &error)) {
    engine::Log::Warning(std::string("the desktop's notification service did not take a reminder: ") +
                         (error ? error->message : "no reason given"));
    if (error) g_error_free(error);
    // A refused notification is not kept in the list, so its reference is released here and the
    // reminder goes to the log.
    g_object_unref(notification);
    LogReminder(reminder);
    return;
  }
  shown.push_back(notification);
}

void DesktopNotifier::CloseAll() {
  for (void* item : shown) {
    GError* error = nullptr;
    // A failed close is ignored; only its error object has to be freed.
    if (!notify_notification_close(static_cast<NotifyNotification*>(item), &error) && error) g_error_free(error);
  }
  Forget();
}

void DesktopNotifier::Forget() {
  for (void* item : shown) g_object_unref(item);
  shown.clear();
}

}  // namespace platform
