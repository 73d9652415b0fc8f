#pragma once

#include <filesystem>
#include <vector>

#include "platform/Reminder.h"

namespace platform {

// Shows a reminder that falls due while the game runs: through the desktop's
// notification service (libnotify over the session's D-Bus) when one is reachable, else
// as a line in the engine log. Headless runs never touch the desktop. Main thread only.
class DesktopNotifier {
 public:
  enum class Mode { Desktop, LogOnly };

  // Icons are the PNG files "<iconFolder>/<icon>.png".
  DesktopNotifier(Mode mode, std::filesystem::path iconFolder);
  // Forgets the notifications on display (they stay on the desktop).
  ~DesktopNotifier();
  DesktopNotifier(const DesktopNotifier&) = delete;
  DesktopNotifier& operator=(const DesktopNotifier&) = delete;

  // Shows `reminder`; the engine log gets "reminder: TITLE: TEXT" when the desktop cannot.
  void Show(const Reminder& reminder);
  // Takes every notification this notifier put on the desktop off it again.
  void CloseAll();

  // The picture file of an icon name; empty for no icon.
  std::filesystem::path IconFile(const std::string& icon) const;

 private:
  // Whether the desktop's service can be asked: libnotify is initialised and a session
  // bus exists. Decided on first use.
  bool DesktopReachable();
  void Forget();

  Mode mode;
  std::filesystem::path iconFolder;
  enum class Reach { Unknown, Yes, No } reach = Reach::Unknown;
  // NotifyNotification objects on display, each holding one reference.
  std::vector<void*> shown;
};

}  // namespace platform
