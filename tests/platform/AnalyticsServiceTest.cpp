/*
 * Checks that analytics events reach a file of JSON lines and the trace, and that the file
 * survives torn lines and shutdown. Events are written by a worker, so a test must flush or
 * destroy the service before it reads the file back. Most tests then parse the file and compare
 * names, order or times. The last one covers the dependency check and a folder that cannot be
 * made.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <thread>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/AnalyticsService.h"
#include "PlatformTestSupport.h"

namespace platformtest {
namespace {

using namespace std::chrono_literals;
using platform::AnalyticsService;
using platform::DependencyStatus;

// Parsing throws on a line that is not complete JSON, so a torn or glued line fails the calling
// test.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(ReadFile(file));
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

// Waits, without a frame loop, for the worker's answer.
DependencyStatus Answer(const platform::DependencyCheck& check) {
  // Gives up after 500 waits of 10 ms, about 5 s, so a worker that never answers fails the test
  // rather than hanging it.
  for (int i = 0; i < 500 && !check.IsDone(); ++i) std::this_thread::sleep_for(10ms);
  EXPECT_TRUE(check.IsDone());
  return check.Status();
}

TEST(AnalyticsService, AppendsEachEventAsAJsonLineAndToTheTrace) {
  TempDir folder;
  ManualClock clock;
  // A line from before the service exists shows that opening the file appends and does not
  // overwrite.
  WriteFile(folder / "analytics.jsonl", "{\"name\":\"earlier_run\",\"time\":\"2025-01-01T00:00:00.000Z\"}\n");
  TraceCapture trace;
  AnalyticsService service(folder / "analytics.jsonl", clock.Function());

  service.LogEvent("m_s_rate_show");
  // The two events must differ by exactly these 2 s, so each time has to be taken when the event
  // is logged, not when it is written.
  clock.Advance(2s);
  service.LogEvent("m_game_over_7");
  service.SetCollectionEnabled(false);
  // Collection is off by now, so this event must appear neither in the file nor in the trace.
  service.LogEvent("m_dropped");
  ASSERT_TRUE(service.Flush());

  const std::vector<nlohmann::json> expected = {
      {{"name", "earlier_run"}, {"time", "2025-01-01T00:00:00.000Z"}},
      {{"name", "m_s_rate_show"}, {"time", "2025-06-15T15:06:40.000Z"}},
      {{"name", "m_game_over_7"}, {"time", "2025-06-15T15:06:42.000Z"}},
  };
  EXPECT_EQ(Lines(folder / "analytics.jsonl"), expected);
  EXPECT_EQ(trace.Events("analytics"),
            (std::vector<nlohmann::json>{{{"name", "m_s_rate_show"}}, {{"name", "m_game_over_7"}}}));
}

// A run killed while writing leaves half a line: the next run drops it rather than
// gluing its first event onto it.
TEST(AnalyticsService, ATornLastLineIsDroppedBeforeTheNextAppend) {
  const std::string whole = "{\"name\":\"earlier_run\",\"time\":\"2025-01-01T00:00:00.000Z\"}\n";
  const std::string torn = "{\"name\":\"m_game_ov";
  struct Case {
    std::string before;
    std::vector<std::string> kept;
  };
  // A line counts as whole only with its newline; what follows the last newline is dropped, so a
  // file holding just a torn line ends up with the new event alone.
  const std::vector<Case> cases = {
      {whole + torn, {"earlier_run"}},
      {torn, {}},
      {whole + std::string(5000, 'x'), {"earlier_run"}},  // a torn line longer than one read block
  };
  for (const Case& c : cases) {
    TempDir folder;
    WriteFile(folder / "analytics.jsonl", c.before);
    {
      AnalyticsService service(folder / "analytics.jsonl");
      service.LogEvent("m_game_over_3");
      ASSERT_TRUE(service.Flush());
    }
    std::vector<std::string> names;
    for (const nlohmann::json& line : Lines(folder / "analytics.jsonl")) names.push_back(line.at("name"));
    std::vector<std::string> expected = c.kept;
    expected.push_back("m_game_over_3");
    EXPECT_EQ(names, expected) << c.before.substr(0, 80);
  }
}

TEST(AnalyticsService, EverythingRecordedIsWrittenBeforeTheServiceIsGone) {
  TempDir folder;
  constexpr int kEvents = 10000;
  {
    AnalyticsService service(folder / "analytics.jsonl");
    // No flush follows, so the destructor alone must write out whatever is still queued, in the
    // order logged.
    for (int i = 0; i < kEvents; ++i) service.LogEvent("event_" + std::to_string(i));
  }
  const std::vector<nlohmann::json> lines = Lines(folder / "analytics.jsonl");
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(kEvents));
  for (int i = 0; i < kEvents; ++i) ASSERT_EQ(lines[i]["name"], "event_" + std::to_string(i));
}

TEST(AnalyticsService, TheDependencyCheckAnswersFromTheWorkerWhetherTheFolderIsWritable) {
  TempDir folder;
  AnalyticsService writable(folder / "data/analytics.jsonl");
  EXPECT_EQ(Answer(*writable.CheckAndFixDependencies()), DependencyStatus::Available);
  EXPECT_TRUE(std::filesystem::exists(folder / "data")) << "the missing folder is made";

  // A regular file at the folder's path makes creating the folder fail whatever rights the user
  // running the test has.
  WriteFile(folder / "blocked", "a file where the data folder should be");
  LogCapture log;
  AnalyticsService blocked(folder / "blocked/analytics.jsonl");
  EXPECT_EQ(Answer(*blocked.CheckAndFixDependencies()), DependencyStatus::UnavailablePermission);
  // Logging returns nothing, so the failure shows only through Flush() and a single logged error.
  blocked.LogEvent("m_lost");
  EXPECT_FALSE(blocked.Flush()) << "a write that failed is reported";
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "analytics events could not be written"), 1);
}

}  // namespace
}  // namespace platformtest
