/*
 * Checks that reminders and channels survive in a JSON file and that a due reminder is shown while
 * the game runs. The fixture opens services on one shared file and gives them a clock that the
 * tests move by hand, so a day passes in one call. The notifier runs in log-only mode, which makes
 * a shown reminder a log message that the tests can count. Opening a second service on the same
 * file stands for the next start of the game.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/NotificationService.h"
#include "platform/UtcTime.h"
#include "PlatformTestSupport.h"

namespace platformtest {
namespace {

using namespace std::chrono_literals;
using platform::DesktopNotifier;
using platform::NotificationChannel;
using platform::NotificationService;
using platform::Reminder;

const NotificationChannel kChannel{"pelikit_notify_game", "Default Channel", "Generic notifications", 4};

class Reminders : public ::testing::Test {
 protected:
  std::unique_ptr<NotificationService> Open() {
    return std::make_unique<NotificationService>(
        file, std::make_unique<DesktopNotifier>(DesktopNotifier::Mode::LogOnly, folder / "icons"), clock.Function());
  }
  Reminder In(std::chrono::seconds delay, std::string title) {
    Reminder reminder;
    reminder.title = std::move(title);
    reminder.text = "Vào chơi nhé";
    reminder.icon = "icon_1";
    // Measured from the manual clock, so moving that clock by `delay` makes the reminder exactly
    // due.
    reminder.due = clock.Now() + delay;
    return reminder;
  }
  nlohmann::json Written() { return nlohmann::json::parse(ReadFile(file)); }

  TempDir folder;
  // The fixture does not create the `data` folder, so a first flush also depends on the service
  // making it.
  std::filesystem::path file = folder / "data/notifications.json";
  ManualClock clock;
};

TEST_F(Reminders, TheScheduleAndTheChannelAreWrittenToTheFileAndReadBackAtTheNextStart) {
  {
    // The inner scope destroys this service before the file is read and opened again.
    auto service = Open();
    service->RegisterChannel(kChannel);
    EXPECT_EQ(service->Schedule(kChannel.id, In(24h, "Một")), 1);
    EXPECT_EQ(service->Schedule(kChannel.id, In(48h, "Hai")), 2);
    ASSERT_TRUE(service->Flush());
  }
  const nlohmann::json written = Written();
  EXPECT_EQ(written["channels"], nlohmann::json::array({{{"id", "pelikit_notify_game"},
                                                         {"name", "Default Channel"},
                                                         {"description", "Generic notifications"},
                                                         {"importance", 4}}}));
  ASSERT_EQ(written["scheduled"].size(), 2u);
  EXPECT_EQ(written["scheduled"][0],
            nlohmann::json({{"id", 1}, {"channel", "pelikit_notify_game"}, {"title", "Một"}, {"text", "Vào chơi nhé"},
                            {"icon", "icon_1"}, {"due", platform::UtcTime::Format(clock.Now() + 24h)}}));
  // No temporary file may stay beside the schedule after a successful flush.
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));

  auto again = Open();
  ASSERT_EQ(again->Scheduled().size(), 2u);
  EXPECT_EQ(again->Scheduled()[1].title, "Hai");
  // The due time is stored as UTC text and must come back equal, not merely close.
  EXPECT_EQ(again->Scheduled()[1].due, clock.Now() + 48h);
  EXPECT_EQ(again->Channels().size(), 1u);
  EXPECT_EQ(again->Schedule(kChannel.id, In(1h, "Ba")), 3) << "ids go on from the file's";
}

TEST_F(Reminders, CancellingEmptiesTheScheduleAndAnUnknownChannelIsDropped) {
  LogCapture log;
  auto service = Open();
  service->RegisterChannel(kChannel);
  service->Schedule(kChannel.id, In(24h, "Một"));

  // Ids start at 1, so 0 tells the caller that nothing was scheduled.
  EXPECT_EQ(service->Schedule("other_channel", In(24h, "Lạc")), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "other_channel"), 1);
  service->CancelAll();
  ASSERT_TRUE(service->Flush());

  EXPECT_TRUE(service->Scheduled().empty());
  EXPECT_EQ(Written()["scheduled"], nlohmann::json::array());
}

TEST_F(Reminders, AReminderThatFallsDueWhileTheGameRunsIsShownOnceAndLeavesTheSchedule) {
  LogCapture log;
  UiWorld scene;
  NotificationService& service = NotificationService::Install(scene.World(), Open());
  service.RegisterChannel(kChannel);
  service.Schedule(kChannel.id, In(24h, "Một"));
  service.Schedule(kChannel.id, In(48h, "Hai"));

  // One second short of the first due time; the next advance makes the clock equal to it, which
  // already counts as due.
  clock.Advance(24h - 1s);
  scene.Step();
  EXPECT_EQ(log.Count(engine::LogLevel::Message, "reminder:"), 0);

  clock.Advance(1s);
  // The second frame would log the reminder again if it had stayed in the schedule.
  scene.Step(2);
  EXPECT_EQ(log.Count(engine::LogLevel::Message, "reminder: Một: Vào chơi nhé"), 1);
  ASSERT_EQ(service.Scheduled().size(), 1u);
  // Nothing here calls `Flush`, so the service itself must have written the shortened schedule.
  EXPECT_EQ(Written()["scheduled"].size(), 1u) << "written by the end of the frame";
}

TEST_F(Reminders, ADamagedFileStartsAnEmptyScheduleThatReplacesIt) {
  // The array is never closed, so parsing fails at the end of the text.
  WriteFile(file, "{\"scheduled\": [");
  LogCapture log;
  auto service = Open();
  EXPECT_TRUE(service->Scheduled().empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "damaged"), 1);

  service->RegisterChannel(kChannel);
  ASSERT_TRUE(service->Flush());
  EXPECT_EQ(Written()["channels"].size(), 1u);
}

}  // namespace
}  // namespace platformtest
