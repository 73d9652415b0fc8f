/*
 * Runs the reminders against a notification service whose clock the test moves, and reads the
 * results back mostly from the JSON file that the service keeps. Losing the application focus
 * schedules a set of reminders, and regaining it cancels them. The file is written by the frame,
 * so a test has to step one between a focus change and a look at the file. The channel is
 * registered on the first frame after the kit's start, and a reminder sent before that is lost.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "kit/services/SPushNotification.h"
#include "platform/UtcTime.h"
#include "ServicesTestSupport.h"

namespace kittest {
namespace {

using Pelikit::SPushNotification;

// A configuration with `texts` reminder texts, "Tiêu đề 0: Nội dung 0" and so on.
std::string Config(int texts) {
  // Made as an explicit array so that zero texts give an empty list in the configuration instead
  // of null.
  nlohmann::json packpages = nlohmann::json::array();
  for (int i = 0; i < texts; ++i) {
    // Two string-keyed pairs in braces become one JSON object, so each entry is an object with a
    // Title and a Content.
    packpages.push_back({{"Title", "Tiêu đề " + std::to_string(i)}, {"Content", "Nội dung " + std::to_string(i)}});
  }
  return nlohmann::json{{"App", {{"GameID", "dinh_tri_thuc"}, {"IsVertical", 1}}},
                        {"PushNoti", {{"IsOn", 1}, {"Packpages", packpages}}}}
      .dump();
}

// Gives an empty string when the file cannot be opened, which the JSON parse in the callers then
// reports by throwing.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A started kit with reminders switched on. The constructor starts the kit and then runs one
// frame, because the channel is registered on that frame and reminders sent earlier are dropped.
class Reminders {
 public:
  explicit Reminders(int texts) : scene(Config(texts)) {
    scene.Kit();
    scene.Step();
  }
  // Dereferenced unchecked: this relies on Config switching PushNoti on, even with zero texts.
  SPushNotification& Noti() { return *scene.Kit().Noti(); }
  platform::NotificationService& Service() { return scene.Get<platform::NotificationService>(); }
  // The file's scheduled reminders, after the frame has written them.
  nlohmann::json Written() {
    // Each call costs a frame. The wall clock is separate from the frames, so the due times do not
    // drift between calls.
    scene.Step();
    return nlohmann::json::parse(ReadFile(scene.Folder() / "data/notifications.json"))["scheduled"];
  }
  // The days ahead of each written reminder.
  std::vector<long> DaysAhead() {
    std::vector<long> days;
    for (const nlohmann::json& entry : Written()) {
      const auto due = *platform::UtcTime::Parse(entry["due"].get<std::string>());
      // Both the cast to hours and the division cut off the fraction: 96 hours ahead gives 4, 95
      // hours gives 3. A reminder even slightly early therefore shows up as a day too few.
      days.push_back(std::chrono::duration_cast<std::chrono::hours>(due - scene.Clock().Now()).count() / 24);
    }
    return days;
  }
  void Focus(bool on) { scene.World().SendApplicationFocus(on); }

  ServicesScene scene;
};

// Three texts use the first three delays; eight texts run into the limit of six, so two of them
// stay unused.
TEST(KitReminders, LeavingTheAppSchedulesOneReminderPerTextAtMostSixWithTheirDelays) {
  struct Case {
    int texts;
    std::vector<long> days;
  };
  for (const Case& c : {Case{3, {1, 2, 4}}, Case{8, {1, 2, 4, 8, 16, 30}}}) {
    Reminders reminders(c.texts);
    reminders.Focus(false);
    EXPECT_EQ(reminders.DaysAhead(), c.days) << c.texts << " texts";

    std::set<std::string> titles;
    for (const nlohmann::json& entry : reminders.Written()) {
      const std::string title = entry["title"];
      // Takes what follows the last space, since the title itself holds one: "Tiêu đề 5" gives
      // "5", and the content has to be "Nội dung 5".
      const std::string number = title.substr(title.rfind(' ') + 1);
      EXPECT_EQ(entry["text"], "Nội dung " + number) << "a text keeps its title";
      EXPECT_TRUE(std::regex_match(entry["icon"].get<std::string>(), std::regex("icon_[0-2]"))) << entry["icon"];
      EXPECT_EQ(entry["channel"], "pelikit_notify_dinh_tri_thuc");
      titles.insert(title);
    }
    // The set drops duplicates, so it is as large as the number of reminders only if no text was
    // picked twice.
    EXPECT_EQ(titles.size(), c.days.size()) << "each text at most once";
  }
}

TEST(KitReminders, TheChannelIsRegisteredOnTheFirstFrameUnderTheGamesId) {
  Reminders reminders(3);
  EXPECT_TRUE(reminders.Noti().isInited);
  EXPECT_EQ(reminders.Noti().channelID, "pelikit_notify_dinh_tri_thuc");
  const nlohmann::json channels =
      nlohmann::json::parse(ReadFile(reminders.scene.Folder() / "data/notifications.json"))["channels"];
  EXPECT_EQ(channels, nlohmann::json::array({{{"id", "pelikit_notify_dinh_tri_thuc"},
                                              {"name", "Default Channel"},
                                              {"description", "Generic notifications"},
                                              {"importance", 4}}}));
}

// The five hours tell old delays from new ones: counted from the first leaving, the one-day
// reminder would be 19 hours ahead and read as 0 days.
TEST(KitReminders, ComingBackCancelsThemAllAndLeavingAgainSchedulesAFreshSet) {
  Reminders reminders(8);
  reminders.Focus(false);
  ASSERT_EQ(reminders.Written().size(), 6u);

  reminders.Focus(true);
  // Cancelling leaves an empty list under "scheduled"; the key does not disappear.
  EXPECT_EQ(reminders.Written(), nlohmann::json::array());

  reminders.scene.Clock().Advance(std::chrono::hours(5));
  reminders.Focus(false);
  EXPECT_EQ(reminders.DaysAhead(), (std::vector<long>{1, 2, 4, 8, 16, 30})) << "from the new moment";
}

TEST(KitReminders, InTestModeFocusChangesNothing) {
  Reminders reminders(3);
  reminders.Focus(false);
  const nlohmann::json before = reminders.Written();
  // Set after a normal set was written, so the file has something to lose: coming back would empty
  // it and leaving again would write new due times or texts.
  reminders.Noti().IsTest = true;

  reminders.Focus(true);
  reminders.Focus(false);

  EXPECT_EQ(reminders.Written(), before);
}

TEST(KitReminders, WithoutTextsNothingIsScheduledAndTheChannelKeepsItsPrefix) {
  Reminders reminders(0);
  ASSERT_NE(reminders.scene.Kit().Noti(), nullptr) << "switched on, but with nothing to say";
  // With no texts the game's id is not appended, although the configuration has one.
  EXPECT_EQ(reminders.Noti().channelID, "pelikit_notify_");
  reminders.Focus(false);
  EXPECT_TRUE(reminders.Service().Scheduled().empty());
}

TEST(KitReminders, AReminderSentBeforeTheChannelIsRegisteredIsDropped) {
  // Uses the scene directly because Reminders already runs the first frame in its constructor,
  // which would register the channel too early for this test.
  ServicesScene scene(Config(3));
  SPushNotification& noti = *scene.Kit().Noti();
  noti.SendNotification(0, "Sớm", "Quá sớm", std::chrono::hours(1), "icon_0", "", "");
  // Asks the service in memory; going through the file would need a frame, and that frame
  // registers the channel.
  EXPECT_TRUE(scene.Get<platform::NotificationService>().Scheduled().empty());
  scene.Step();
  noti.SendNotification(0, "Đúng lúc", "Vừa kịp", std::chrono::hours(1), "icon_0", " ", "");
  ASSERT_EQ(scene.Get<platform::NotificationService>().Scheduled().size(), 1u);
  EXPECT_EQ(scene.Get<platform::NotificationService>().Scheduled()[0].largeIcon, "") << "blank means none";
}

}  // namespace
}  // namespace kittest
