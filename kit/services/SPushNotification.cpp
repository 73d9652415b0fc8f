/*
 * Schedules local reminders when the app loses the focus and cancels them when it returns. Init
 * copies the texts and completes channelID, Start registers the channel under that id, and
 * SendNotification then schedules on it. Init therefore has to run before Start, or the channel is
 * registered under the bare prefix.
 */
#include "kit/services/SPushNotification.h"

#include <algorithm>

#include "engine/core/World.h"
#include "kit/core/SDataManager.h"
#include "kit/core/SUtil.h"
#include "platform/NotificationService.h"

namespace Pelikit {
namespace {

// The channel as registered: every option beyond these is off.
constexpr std::string_view kChannelName = "Default Channel";
constexpr std::string_view kChannelDescription = "Generic notifications";
constexpr int kImportanceHigh = 4;

std::string OrNone(std::string_view text) { return SUtil::IsBlank(text) ? std::string() : std::string(text); }

}  // namespace

void SPushNotification::Init(const PushNotiModel* model) {
  const SDataManager* manager = SDataManager::Instance();
  const SDataModel* config = manager ? manager->Data() : nullptr;
  if (!model || model->Packpages.empty() || !config) return;
  packpages = model->Packpages;
  // Appends to the current id, so Init should succeed only once: GameID "42" gives
  // "pelikit_notify_42", and a second pass would give "pelikit_notify_4242", which is not the
  // registered channel.
  channelID += config->App.GameID;
}

void SPushNotification::Start() { Register(); }

void SPushNotification::Register() {
  if (isInited) return;
  // Set even when there is no notification service; SendNotification looks for the service again
  // itself.
  isInited = true;
  if (auto* service = GetWorld().GetService<platform::NotificationService>()) {
    service->RegisterChannel(
        {channelID, std::string(kChannelName), std::string(kChannelDescription), kImportanceHigh});
  }
}

void SPushNotification::OnApplicationFocus(bool hasFocus) {
  if (IsTest) return;
  if (hasFocus) {
    CleanNotify();
  } else {
    ScheduleNotification();
  }
}

void SPushNotification::ScheduleNotification() {
  if (!packpages || packpages->empty()) return;
  engine::Random& random = GetWorld().GetRandom();
  // Shuffles the component's own copy, so the configuration keeps its order.
  SUtil::Shuffle(*packpages, random);
  // Three texts use days 1, 2 and 4. With eight texts, the first six after the shuffle are used
  // and two are left out this time.
  const std::size_t count = std::min(packpages->size(), days.size());
  for (std::size_t i = 0; i < count; ++i) {
    const PushNotiItemModel& item = (*packpages)[i];
    const std::string icon = "icon_" + std::to_string(random.Range(0, 3));
    // The hours convert to seconds without loss: the last entry, 30 days, is 720 hours or
    // 2,592,000 seconds.
    SendNotification(0, item.Title, item.Content, std::chrono::hours(24 * days[i]), icon, {}, {});
  }
}

void SPushNotification::CleanNotify() {
  if (auto* service = GetWorld().GetService<platform::NotificationService>()) service->CancelAll();
}

void SPushNotification::SendNotification(int /*index*/, std::string_view title, std::string_view text,
                                         std::chrono::seconds timeDelayFromNow, std::string_view smallIcon,
                                         std::string_view largeIcon, std::string_view customData) {
  if (!isInited) return;
  auto* service = GetWorld().GetService<platform::NotificationService>();
  if (!service) return;
  platform::Reminder reminder;
  reminder.title = std::string(title);
  reminder.text = std::string(text);
  reminder.icon = OrNone(smallIcon);
  reminder.largeIcon = OrNone(largeIcon);
  reminder.data = OrNone(customData);
  // Counted from the service's own clock, so the due time is on the same time base the service
  // reports.
  reminder.due = service->Now() + timeDelayFromNow;
  service->Schedule(channelID, std::move(reminder));
}

}  // namespace Pelikit
