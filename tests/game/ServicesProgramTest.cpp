// Headless runs of the game with its device services: the reminders file across focus
// changes, the leaderboard posted to and shown through the driver, and analytics kept
// through a SIGTERM.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/RunProgram.h"
#include "support/TempDir.h"

// POSIX leaves this declaration to the program; it is passed on so that the spawned game inherits
// the environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using testing_support::HeadlessCommand;
using testing_support::RunProgram;

// A file that does not exist yet gives an empty string, which the polling for the trace below
// relies on.
std::string Text(const fs::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Each test gets a new folder, shared by the runs inside it, so a second run finds the data the
// first one left.
class ServicesProgram : public ::testing::Test {
 protected:
  // One headless run of `script`; its output (trace on standard output).
  testing_support::ProgramResult Run(const std::string& script) {
    std::ofstream(folder / "script.txt") << script;
    auto run = RunProgram(HeadlessCommand(TRITHUC_GAME, folder.Path()) + " --script " +
                          (folder / "script.txt").string() + " --trace -");
    EXPECT_EQ(run.status, 0) << run.output;
    return run;
  }
  nlohmann::json Scheduled() { return nlohmann::json::parse(Text(folder / "data/notifications.json"))["scheduled"]; }

  testing_support::TempDir folder;
};

TEST_F(ServicesProgram, LosingTheFocusSchedulesRemindersAndRegainingItCancelsThem) {
  Run("wait 0.2\nfocus off\nwait 0.2\nquit\n");
  // Has to hold before the second run, or the empty list after it would prove nothing.
  ASSERT_EQ(Scheduled().size(), 6u) << "the shipped configuration has ten texts";

  // This is a new process, so it has to clear reminders that an earlier run scheduled.
  Run("wait 0.2\nfocus on\nwait 0.2\nquit\n");
  EXPECT_EQ(Scheduled(), nlohmann::json::array());
}

TEST_F(ServicesProgram, ScoresPostedToTheLeaderboardShowOnItsScreenBestFirst) {
  Run("wait 0.2\nleaderboard post 1200\nleaderboard post 4500\nquit\n");
  // The lowest score is posted in a second run, so the screen has to join it with the two kept
  // from the first.
  const auto run = Run("wait 0.2\nleaderboard post 300\nleaderboard show\nwait 0.2\ndump\nquit\n");

  std::vector<std::string> values;
  std::istringstream dump(run.output.substr(run.output.find("GAME_SERVICE_LEADERBOARD")));
  for (std::string line; std::getline(dump, line);) {
    if (const std::size_t at = line.find("lblValue \""); at != std::string::npos) {
      // The searched text is 10 characters long and the closing quote ends the line: in lblValue
      // "4500", with `at` 0, 15 - 11 = 4 characters are kept from position 10.
      values.push_back(line.substr(at + 10, line.size() - at - 11));
    }
  }
  EXPECT_EQ(values, (std::vector<std::string>{"4500", "1200", "300"})) << run.output;
  std::set<std::string> analytics;
  for (const auto& event : run.Trace("analytics")) analytics.insert(event["name"]);
  EXPECT_TRUE(analytics.contains("m_s_leaderboard")) << "opening it is recorded";
}

TEST_F(ServicesProgram, EveryAnalyticsEventTracedIsInTheFileAfterASigterm) {
  const std::string trace = (folder / "trace.jsonl").string();
  const std::string data = (folder / "data").string();
  const std::string cache = (folder / "cache").string();
  std::vector<std::string> arguments = {TRITHUC_GAME, "--headless", "--seed", "1",   "--data-dir",
                                        data,         "--cache-dir", cache,   "--trace", trace};
  std::vector<char*> argv;
  // The pointers lead into the strings of `arguments`, which must stay unchanged until the spawn;
  // the null added below ends the list.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  // Spawned directly, because the signal needs the process id of a game that is still running.
  ASSERT_EQ(posix_spawn(&child, TRITHUC_GAME, nullptr, nullptr, argv.data(), environ), 0);
  // Runs until told to stop: give it time to start its services, then stop it.
  for (int i = 0; i < 500 && Text(trace).find("\"analytics\"") == std::string::npos; ++i) {
    // 500 rounds of 10 ms give the game about five seconds to trace its first analytics event.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(::kill(child, SIGTERM), 0);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // An unhandled SIGTERM would end the child by the signal; a normal exit shows that the game shut
  // itself down.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);

  std::vector<std::string> traced;
  // Read after the child has ended, so the trace is no longer being written while its lines are
  // parsed.
  std::istringstream lines(Text(trace));
  for (std::string line; std::getline(lines, line);) {
    const auto event = nlohmann::json::parse(line);
    if (event["ev"] == "analytics") traced.push_back(event["name"]);
  }
  std::vector<std::string> written;
  std::istringstream kept(Text(folder / "data/analytics.jsonl"));
  for (std::string line; std::getline(kept, line);) written.push_back(nlohmann::json::parse(line)["name"]);
  // Two empty lists would compare equal.
  ASSERT_FALSE(traced.empty());
  EXPECT_EQ(written, traced);
}

}  // namespace
