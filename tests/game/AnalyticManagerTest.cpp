/*
 * Checks how game events become analytics events: the name they are sent under, and what happens
 * before, after and without a positive dependency check. The fixture holds that check on a
 * condition variable, so a test decides when the manager may become ready. Events enter through
 * the manager's Record methods or the listener bus, pass to the analytics service and end as JSON
 * lines in a file, which is flushed and read back. Manager() has to come before StepUntilReady(),
 * because it initialises the singleton whose readiness is polled.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/AnalyticManager.h"
#include "kit/KitTestSupport.h"
#include "kit/core/SListenerManager.h"
#include "platform/AnalyticsService.h"
#include "support/LogCapture.h"

namespace gametest {
namespace {

using Pelikit::SListenType;

// The cut takes characters off the front: 38 given plus 2 for the prefix make 40 and stay whole,
// 39 make 41 and lose the m. The last row shows that characters count, not bytes: 5 + 36 + 2 = 43,
// so the prefix and đ go, though đ takes two bytes in UTF-8.
TEST(AnalyticNames, PrefixLowerCaseAndTheLastFortyCharacters) {
  struct Case {
    std::string given;
    std::string sent;
  };
  // 45 characters given, 47 with the prefix: the prefix and the first 5 given ones go.
  const std::string given45 = "abcdefghij_klmnopqrst_uvwxyz0123_456789_ABCDE";
  const std::vector<Case> cases = {
      {"s_rate_show", "m_s_rate_show"},
      {"game_over_7", "m_game_over_7"},
      {"s_suggest_show_GhepChu_VUI", "m_s_suggest_show_ghepchu_vui"},
      {given45, "fghij_klmnopqrst_uvwxyz0123_456789_abcde"},
      {std::string(37, 'x'), "m_" + std::string(37, 'x')},
      {std::string(38, 'x'), "m_" + std::string(38, 'x')},
      {std::string(39, 'x'), "_" + std::string(39, 'x')},
      {"đỉnh_" + std::string(36, 'a'), "ỉnh_" + std::string(36, 'a')},
  };
  for (const Case& c : cases) EXPECT_EQ(AnalyticManager::EventName(c.given), c.sent) << c.given;
}

std::string ReadAll(const std::filesystem::path& file) {
  // A file that cannot be opened reads as an empty string, which Written() turns into no events.
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The manager on a World with the bus and the analytics service writing to `file`. The
// service's dependency check waits until the test lets it answer "available". When not
// `writable`, a file stands where the service's folder should be and the service's own
// check answers.
class Analytics : public ::testing::Test {
 protected:
  explicit Analytics(bool writable = true) : start(folder / "data", folder / "resources") {
    platform::AnalyticsService::Dependencies held = [this] {
      std::unique_lock lock(checkMutex);
      // The predicate also covers a release that came before the wait began.
      checkReleased.wait(lock, [this] { return !checkHeld; });
      return platform::DependencyStatus::Available;
    };
    if (!writable) {
      kittest::WriteFile(folder / "blocked", "a file where the data folder should be");
      file = folder / "blocked/analytics.jsonl";
      held = {};
    }
    start.World().AddService(
        std::make_unique<platform::AnalyticsService>(file, &std::chrono::system_clock::now, std::move(held)));
    Pelikit::SListenerManager::Instance()->Init(false);
    AnalyticManager::ResetForTests();
  }
  ~Analytics() override {
    // A check still waiting has to be let go here, as nobody could wake it later.
    ReleaseCheck();
    AnalyticManager::ResetForTests();
  }

  void ReleaseCheck() {
    std::lock_guard lock(checkMutex);
    checkHeld = false;
    checkReleased.notify_all();
  }

  AnalyticManager& Manager() {
    AnalyticManager& manager = *AnalyticManager::Instance();
    manager.Init(false);
    return manager;
  }
  // Frames until the manager is ready (the worker answers within a few seconds).
  bool StepUntilReady() {
    ReleaseCheck();
    // The sleeps alone give the worker at least a second (500 x 2 ms); a timeout shows as false.
    for (int i = 0; i < 500 && !AnalyticManager::Instance()->IsFirebaseReady(); ++i) {
      start.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return AnalyticManager::Instance()->IsFirebaseReady();
  }
  std::vector<std::string> Written() {
    start.World().GetService<platform::AnalyticsService>()->Flush();
    std::vector<std::string> names;
    std::istringstream in(ReadAll(file));
    for (std::string line; std::getline(in, line);) names.push_back(nlohmann::json::parse(line)["name"]);
    return names;
  }
  void Broadcast(const Pelikit::SPayload& payload) {
    Pelikit::SListenerManager::Instance()->Broadcast(SListenType::ANALYTIS_RECORD, payload);
  }

  // The order matters: `start` is built from `folder`, and as the last member it is destroyed
  // first, while the mutex and flag used by the check still exist.
  kittest::TempDir folder;
  std::filesystem::path file = folder / "data/analytics.jsonl";
  std::mutex checkMutex;
  std::condition_variable checkReleased;
  bool checkHeld = true;
  kittest::KitWorld start;
};

TEST_F(Analytics, EventsBeforeTheServiceIsReadyAreDroppedAndLaterOnesSent) {
  kittest::TraceCapture trace;
  AnalyticManager& manager = Manager();
  manager.RecordGameOver(3);
  start.Step(5);
  manager.RecordEvent("s_rate_show");
  Broadcast("s_info_show");
  EXPECT_FALSE(manager.IsFirebaseReady()) << "the dependency check is still running";

  ASSERT_TRUE(StepUntilReady());
  EXPECT_EQ(manager.DependencyStatus(), platform::DependencyStatus::Available);
  manager.RecordGameOver(7);
  manager.RecordGameRetry(7);
  manager.RecordGameWin();
  manager.RecordGame("revive");
  Broadcast("s_rate_show");

  // The login is the manager's own event and has no prefix; the three events recorded before
  // readiness are absent.
  const std::vector<std::string> sent = {"login",         "m_game_over_7", "m_game_retry_7",
                                         "m_game_win",    "m_revive",      "m_s_rate_show"};
  EXPECT_EQ(Written(), sent);
  EXPECT_EQ(trace.Events("analytics").size(), sent.size());
  const platform::AnalyticsService& service = *start.World().GetService<platform::AnalyticsService>();
  EXPECT_EQ(service.UserId(), "android");
  EXPECT_EQ(service.UserProperties().at("sign_up_method"), "Google");
  EXPECT_EQ(service.SessionTimeout(), std::chrono::minutes(30));
}

TEST_F(Analytics, TheBusListenerTakesTextsIgnoresNothingAndRefusesOtherKinds) {
  Manager();
  ASSERT_TRUE(StepUntilReady());

  Broadcast("s_reward_claim");
  // An empty text and an empty payload pass without an exception and write nothing.
  Broadcast("");
  Broadcast({});
  EXPECT_THROW(Broadcast(std::int32_t{5}), std::invalid_argument);
  EXPECT_THROW(Broadcast(true), std::invalid_argument);

  EXPECT_EQ(Written(), (std::vector<std::string>{"login", "m_s_reward_claim"}));
}

class BlockedAnalytics : public Analytics {
 protected:
  // TEST_F builds its fixture without arguments, so the unwritable case needs a class of its own.
  BlockedAnalytics() : Analytics(false) {}
};

TEST_F(BlockedAnalytics, ADependencyCheckThatFailsLogsOneErrorAndKeepsAnalyticsOff) {
  testing_support::LogCapture log;
  AnalyticManager& manager = Manager();
  // UnavailableOther counts as no answer yet; no release is needed, because the held check was
  // replaced.
  for (int i = 0; i < 500 && manager.DependencyStatus() == platform::DependencyStatus::UnavailableOther; ++i) {
    start.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  manager.RecordEvent("s_rate_show");

  EXPECT_EQ(manager.DependencyStatus(), platform::DependencyStatus::UnavailablePermission);
  EXPECT_FALSE(manager.IsFirebaseReady());
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "Could not resolve all analytics dependencies: UnavailablePermission"),
            1);
}

TEST_F(Analytics, LeavingTheBusWhenDestroyed) {
  AnalyticManager& manager = Manager();
  // The callback is there without a single frame, so Init registers it.
  ASSERT_EQ(Pelikit::SListenerManager::Instance()->Group(SListenType::ANALYTIS_RECORD)->Actions().size(), 1u);
  start.World().Destroy(&manager.GetGameObject());
  start.Step();
  EXPECT_TRUE(Pelikit::SListenerManager::Instance()->Group(SListenType::ANALYTIS_RECORD)->Actions().empty());
}

}  // namespace
}  // namespace gametest
