#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace platform {

// One scheduled reminder of the notification service. The icons are names of shipped
// pictures ("icon_0"); an empty icon, large icon or data means none.
struct Reminder {
  std::int64_t id = 0;  // given by the service when scheduled
  std::string channel;  // the channel it goes out on
  std::string title;
  std::string text;
  std::string icon;
  std::string largeIcon;
  std::string data;
  std::chrono::system_clock::time_point due;  // when it is shown
};

// A notification channel as the app registers it; importance on the platform's scale
// (none 0, low 2, default 3, high 4).
struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;
};

}  // namespace platform
