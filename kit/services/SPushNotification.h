#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "kit/core/models/PushNotiModel.h"

namespace Pelikit {

// Local reminders that bring a lapsed player back: each time the app loses the input
// focus it schedules up to six, 1, 2, 4, 8, 16 and 30 days ahead, with the
// configuration's texts in a fresh random order; each time it regains the focus it
// cancels them all. The desktop's notification service keeps and shows them. The kit
// manager adds it and calls Init with the configuration's section. Main thread only.
class SPushNotification : public engine::Component {
 public:
  // The channel id before Init appends the app's GameID.
  static constexpr std::string_view kChannelPrefix = "pelikit_notify_";

  // Set by the developer console: focus changes then neither cancel nor schedule.
  bool IsTest = false;
  // The notification channel's id.
  std::string channelID{kChannelPrefix};
  // The reminder texts; none until Init.
  std::optional<std::vector<PushNotiItemModel>> packpages;
  // The channel has been registered.
  bool isInited = false;
  // Days ahead of each reminder, in order.
  static constexpr std::array<int, 6> days{1, 2, 4, 8, 16, 30};

  // Takes the texts and completes the channel id, when `model` has at least one text and
  // the kit data manager holds a configuration; else nothing changes.
  void Init(const PushNotiModel* model);
  // Registers the channel once ("Default Channel", "Generic notifications", importance
  // high) and marks the component ready.
  void Register();
  // Shuffles the texts and schedules one reminder per text, at most six, each with a
  // small icon "icon_" + 0, 1 or 2 drawn at random.
  void ScheduleNotification();
  // Cancels every scheduled reminder and takes those on display off the desktop.
  void CleanNotify();
  // Schedules one reminder `timeDelayFromNow` ahead on the channel; blank icons and data
  // mean none. Dropped before Register. `index` is not used.
  void SendNotification(int index, std::string_view title, std::string_view text,
                        std::chrono::seconds timeDelayFromNow, std::string_view smallIcon,
                        std::string_view largeIcon, std::string_view customData);
  // Whether the app was opened from a reminder: not detected, always none.
  std::optional<std::string> IsOpenFromNotify() const { return std::nullopt; }

 protected:
  // Register.
  void Start() override;
  // Gaining the focus cancels, losing it schedules; nothing while IsTest.
  void OnApplicationFocus(bool hasFocus) override;
};

}  // namespace Pelikit
