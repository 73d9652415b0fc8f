#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/ScriptDriver.h"
#include "support/RunProgram.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::RunProgram;

ScriptDriver::Pause NoPause(const ScriptCommand&) { return {}; }

TEST(ScriptDriver, RejectsBadLinesNamingThem) {
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"wait 1\nfly away\n", "line 2: unknown command 'fly'"},
      {"# comment\n\nwait\n", "line 3: wrong number of arguments for 'wait'"},
      {"wait soon\n", "line 1: expected a number"},
  };
  for (const Case& c : cases) {
    ScriptDriver driver;
    driver.AddCommand("wait", {1, 1,
                               [](const std::vector<std::string>& a) -> std::optional<std::string> {
                                 if (ScriptDriver::Number(a[0])) return std::nullopt;
                                 return "expected a number";
                               },
                               NoPause});
    std::istringstream in(c.script);
    try {
      driver.Load(in);
      ADD_FAILURE() << c.script << " was accepted";
    } catch (const ScriptError& error) {
      EXPECT_EQ(error.Status(), ScriptError::kBadLine);
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

TEST(ScriptDriver, PausesForFramesAndWaits) {
  ScriptDriver driver;
  std::vector<std::string> ran;
  driver.AddCommand("frame", {1, 1, nullptr, [&](const ScriptCommand& c) {
                                ran.push_back("frame");
                                return ScriptDriver::Pause{std::stoi(c.args[0]), {}, {}};
                              }});
  driver.AddCommand("mark", {0, 0, nullptr, [&](const ScriptCommand&) {
                               ran.push_back("mark");
                               return ScriptDriver::Pause{};
                             }});
  driver.AddCommand("step", {0, 0, nullptr, [](const ScriptCommand&) { return ScriptDriver::Pause{0, {}, 0.5}; }});
  std::istringstream in("frame 2 # two frames\nmark\nstep\nmark\n");
  driver.Load(in);
  int frames = 0;
  std::optional<double> lastStep;
  while (true) {
    lastStep = driver.BeforeFrame(frames / 60.0);
    if (driver.Finished()) break;
    ++frames;
    if (lastStep) {
      EXPECT_EQ(*lastStep, 0.5);
    }
  }
  EXPECT_EQ(frames, 3) << "two frames, then the one stepped frame";
  EXPECT_EQ(ran, (std::vector<std::string>{"frame", "mark", "mark"}));
}

class Program : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("trithuc-driver-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  std::string Script(const std::string& text) {
    const fs::path file = folder / "script.txt";
    std::ofstream(file) << text;
    return file.string();
  }
  std::string Command(const std::string& options) {
    return std::string(TRITHUC_BINARY_DIR) + "/game/trithuc --headless --seed 1 --data-dir " + (folder / "data").string() +
           " --cache-dir " + (folder / "cache").string() + " " + options;
  }

  fs::path folder;
};

TEST_F(Program, BadLineExitsWithTwoAndMissingObjectWithThree) {
  auto bad = RunProgram(Command("--script " + Script("wait 1\nclick\n")));
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.output.find("line 2"), std::string::npos) << bad.output;

  auto missing = RunProgram(Command("--script " + Script("frame 3\nclick btnNowhere\nwait 1\n")));
  EXPECT_EQ(missing.status, 3);
  EXPECT_NE(missing.output.find("line 2: no active object named 'btnNowhere'"), std::string::npos) << missing.output;

  auto option = RunProgram(Command("--seconds soon"));
  EXPECT_EQ(option.status, 2);
}

TEST_F(Program, TracesFramesToStandardOutput) {
  const std::string shot = (folder / "shot.png").string();
  // A settings file that is not there makes a warning: the trace carries log lines.
  auto run = RunProgram(Command("--trace - --settings " + (folder / "none.json").string() + " --script " +
                                Script("wait 0.5\nscreenshot " + shot + "\nframe\ndump\nquit\n")));
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(fs::exists(shot));
  std::istringstream lines(run.output);
  int warnings = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] != '{') continue;
    const auto event = nlohmann::json::parse(line);
    EXPECT_TRUE(event.contains("t") && event.contains("f") && event.contains("ev")) << line;
    if (event["ev"] == "log" && event["level"] == "warning") ++warnings;
  }
  EXPECT_EQ(warnings, 1) << run.output;
}

TEST_F(Program, SecondsEndsAHeadlessRun) {
  auto run = RunProgram(Command("--seconds 2"));
  EXPECT_EQ(run.status, 0) << run.output;
}

TEST_F(Program, HelpListsTheOptions) {
  auto run = RunProgram(std::string(TRITHUC_BINARY_DIR) + "/game/trithuc --help");
  EXPECT_EQ(run.status, 0);
  for (const char* option : {"--headless", "--data-dir", "--cache-dir", "--package-dir", "--settings", "--seed",
                             "--script", "--trace", "--seconds", "--mute", "--version"}) {
    EXPECT_NE(run.output.find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace engine
