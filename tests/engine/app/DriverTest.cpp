/*
 * Tests script runs at two levels. The first tests drive ScriptDriver and AppOptions in the test
 * process, with small stub commands and a clock the test advances itself. The rest start the built
 * host program through the fixture, which writes scripts into a scratch folder, and judge the run
 * from outside by its exit status, its output, the files it leaves and the events of its trace.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/app/AppOptions.h"
#include "engine/app/ScriptDriver.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::ProgramResult;
using testing_support::RunProgram;

// An empty pause asks for no frames, no time and no step, so the driver goes on to the next
// command within the same BeforeFrame call.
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
      // Load must throw; without this line a script that was wrongly accepted would pass the test
      // silently.
      ADD_FAILURE() << c.script << " was accepted";
    } catch (const ScriptError& error) {
      EXPECT_EQ(error.Status(), ScriptError::kBadLine);
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
}

// The three fields of a Pause are a count of frames, a time to wait until, and the length of a
// single stepped frame. The first BeforeFrame call runs "frame 2" and holds for two frames; the
// third call runs "mark" and "step" together and returns 0.5; the fourth runs the last "mark" and
// finishes.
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
    // Finished is asked after BeforeFrame and before counting, since the call that finds the
    // script at its end is not followed by a frame.
    if (driver.Finished()) break;
    ++frames;
    if (lastStep) {
      EXPECT_EQ(*lastStep, 0.5);
    }
  }
  EXPECT_EQ(frames, 3) << "two frames, then the one stepped frame";
  EXPECT_EQ(ran, (std::vector<std::string>{"frame", "mark", "mark"}));
}

TEST(ScriptDriver, AScriptsLastCommandGetsAllTheFramesItAsksFor) {
  struct Case {
    const char* script;
    int frames;
  };
  // "wait 0.1" takes six frames of 1/60 s. "mark" asks for no pause, so it adds no frame: alone it
  // finishes in the first call, with none drawn.
  const Case cases[] = {
      {"frame 3\n", 3}, {"step 0.25\n", 1}, {"wait 0.1\n", 6}, {"frame\nmark\n", 1}, {"mark\n", 0}};
  for (const Case& c : cases) {
    ScriptDriver driver;
    driver.AddCommand("frame", {0, 1, nullptr, [](const ScriptCommand& command) {
                                  return ScriptDriver::Pause{command.args.empty() ? 1 : std::stoi(command.args[0]), {}, {}};
                                }});
    driver.AddCommand("step", {1, 1, nullptr, [](const ScriptCommand& command) {
                                 return ScriptDriver::Pause{0, {}, std::stod(command.args[0])};
                               }});
    double now = 0;
    // The clock is captured by reference because the deadline counts from the moment the command
    // runs, not from when it was added.
    driver.AddCommand("wait", {1, 1, nullptr, [&now](const ScriptCommand& command) {
                                 return ScriptDriver::Pause{0, now + std::stod(command.args[0]), {}};
                               }});
    driver.AddCommand("mark", {0, 0, nullptr, NoPause});
    std::istringstream in(c.script);
    driver.Load(in);
    int frames = 0;
    // The bound of 100 turns a script that never finishes into a failed comparison instead of a
    // hanging test.
    for (; frames < 100; ++frames) {
      const std::optional<double> step = driver.BeforeFrame(now);
      if (driver.Finished()) break;
      // A stepped frame advances the clock by the step the driver returned, an ordinary one by
      // 1/60 s.
      now += step.value_or(1.0 / 60.0);
    }
    EXPECT_EQ(frames, c.frames) << c.script;
  }
}

TEST(ScriptDriver, ACommandThatThrowsEndsTheRunAsFailedNamingItsLine) {
  ScriptDriver driver;
  driver.AddCommand("mark", {0, 0, nullptr, NoPause});
  driver.AddCommand("send", {0, 0, nullptr, [](const ScriptCommand&) -> ScriptDriver::Pause {
                               throw std::runtime_error("the peer went away");
                             }});
  driver.AddCommand("find", {0, 0, nullptr, [](const ScriptCommand& c) -> ScriptDriver::Pause {
                               throw ScriptError(ScriptError::kNoSuchObject, ScriptDriver::Where(c) + "nothing");
                             }});
  std::istringstream in("mark\n\nsend\nfind\n");
  driver.Load(in);
  try {
    driver.BeforeFrame(0);
    ADD_FAILURE() << "the failing command ran quietly";
  } catch (const ScriptError& error) {
    EXPECT_EQ(error.Status(), ScriptError::kFailed);
    EXPECT_STREQ(error.what(), "line 3: send: the peer went away");
  }
  try {
    // The driver has already moved past the failed "send", so a second call goes on with "find"
    // instead of failing on the same line again.
    driver.BeforeFrame(0);
    ADD_FAILURE() << "the missing object went unnoticed";
  } catch (const ScriptError& error) {
    EXPECT_EQ(error.Status(), ScriptError::kNoSuchObject) << "a script error keeps its own status";
  }
}

TEST(AppOptions, AcceptsOnlyTheProgramsOwnSwitchesBesideTheShells) {
  const char* withSwitch[] = {"host", "--headless", "--demo", "--demo"};
  auto parsed = AppOptions::Parse(4, withSwitch, {"--demo", "--other"});
  // The message reads the string alternative, which is there only when parsing failed; gtest
  // evaluates it only in that case.
  ASSERT_TRUE(std::holds_alternative<AppOptions>(parsed)) << std::get<std::string>(parsed);
  const AppOptions& options = std::get<AppOptions>(parsed);
  EXPECT_TRUE(options.headless);
  EXPECT_TRUE(options.Has("--demo"));
  EXPECT_FALSE(options.Has("--other")) << "declared, not given";
  EXPECT_EQ(options.switches.size(), 1u) << "given twice, kept once";

  // A count of 3 cuts the same array after the first --demo, and with no switches declared that
  // one is refused.
  auto undeclared = AppOptions::Parse(3, withSwitch, {});
  ASSERT_TRUE(std::holds_alternative<std::string>(undeclared));
  EXPECT_EQ(std::get<std::string>(undeclared), "unknown option --demo (see --help)");
}

// The engine's own host program: a button "btnCount" that counts its clicks on the
// label "lblClicks", and a button "btnFail" whose handler throws.
class Program : public ::testing::Test {
 protected:
  // The temporary stream closes at the end of its statement, so the text is on disk before a
  // program reads it. A second call with the same name overwrites the first script; scripts that
  // must exist side by side need names of their own.
  std::string Script(const std::string& text, const std::string& name = "script.txt") {
    const fs::path file = folder / name;
    std::ofstream(file) << text;
    return file.string();
  }
  std::string Command(const std::string& options) {
    return testing_support::HeadlessCommand(TRITHUC_ENGINE_HOST, folder.Path()) + " " + options;
  }
  // Collects the texts an object was given, in trace order, so a test can compare the whole
  // history and not just the last value. The callers run the program with "--trace -".
  static std::vector<std::string> Texts(const ProgramResult& run, const std::string& name) {
    std::vector<std::string> texts;
    for (const auto& event : run.Trace("text")) {
      if (event["obj"] == name) texts.push_back(event["value"]);
    }
    return texts;
  }

  testing_support::TempDir folder;
};

// A line that cannot be parsed and a bad option both end with status 2. A well-formed click on an
// object that is not there ends with 3, and still names its script line.
TEST_F(Program, BadLineExitsWithTwoAndMissingObjectWithThree) {
  auto bad = RunProgram(Command("--script " + Script("wait 1\nclick\n")));
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.output.find("line 2"), std::string::npos) << bad.output;

  auto missing = RunProgram(Command("--script " + Script("frame 3\nclick btnNowhere\nwait 1\n")));
  EXPECT_EQ(missing.status, 3);
  EXPECT_NE(missing.output.find("line 2: no active object named 'btnNowhere'"), std::string::npos) << missing.output;

  auto option = RunProgram(Command("--seconds soon"));
  EXPECT_EQ(option.status, 2);
  EXPECT_NE(option.output.find("engine_host: --seconds needs a number of seconds"), std::string::npos)
      << "messages carry the program's name: " << option.output;
}

TEST_F(Program, EveryLineIsCheckedBeforeTheFirstFrame) {
  struct Case {
    const char* line;
    const char* message;
  };
  // The limits are tried from just outside, as with 86400.5 against 86400. Each message is
  // searched for as a part of the output, so an entry may give only its beginning.
  const Case cases[] = {
      {"key notakey", "unknown key 'notakey'"},
      {"key F1", "unknown key 'F1'"},
      {"wait 86400.5", "expected a number of seconds up to 86400"},
      {"step 1e9", "expected a positive number of seconds up to 86400"},
      {"wait -1", "expected a number of seconds"},
      {"frame many", "expected a number of frames"},
      {"clock +1e300", "expected '+S' or '-S' seconds up to 3155760000"},
  };
  for (const Case& c : cases) {
    // The bad line comes third, behind a click and a frame that would leave label texts in the
    // trace if the script started before it was checked to the end.
    auto run = RunProgram(Command("--trace - --script " + Script(std::string("click btnCount\nframe\n") + c.line)));
    EXPECT_EQ(run.status, 2) << c.line;
    EXPECT_NE(run.output.find(std::string("line 3: ") + c.message), std::string::npos) << run.output;
    EXPECT_TRUE(Texts(run, "lblClicks").empty()) << "no frame ran: " << run.output;
  }
  // The accepted counterparts: named, letter and digit keys, and a step of exactly 86400, which
  // shows that the limit itself is allowed.
  auto good = RunProgram(Command("--script " + Script("key Escape\nkey a\nkey 7\nkey backspace\nstep 86400\n")));
  EXPECT_EQ(good.status, 0) << good.output;
}

TEST_F(Program, TheScriptsLastLinesGetTheirFrames) {
  // The script has no newline at its end, yet its last "frame" must still run: it is the frame in
  // which the click shows up as "1" after the initial "0".
  auto click = RunProgram(Command("--trace - --script " + Script("frame 2\nclick btnCount\nframe")));
  ASSERT_EQ(click.status, 0) << click.output;
  EXPECT_EQ(Texts(click, "lblClicks"), (std::vector<std::string>{"0", "1"})) << click.output;

  const std::string shot = (folder / "last.png").string();
  EXPECT_EQ(RunProgram(Command("--script " + Script("frame 2\nscreenshot " + shot))).status, 0);
  EXPECT_TRUE(fs::exists(shot)) << "a screenshot on the last line is written";

  const std::string beforeQuit = (folder / "quit.png").string();
  // Here "quit" follows the screenshot with no frame between them, and the picture must still be
  // written before the program ends.
  EXPECT_EQ(RunProgram(Command("--script " + Script("frame\nscreenshot " + beforeQuit + "\nquit"))).status, 0);
  EXPECT_TRUE(fs::exists(beforeQuit));
}

TEST_F(Program, WhatCannotBeWrittenOrReadEndsTheRun) {
  struct Case {
    std::string options;
    int status;
    std::string message;
  };
  const std::string missing = (folder / "missing/deeper").string();
  // Failing to write ends with status 1, an unreadable script with 2. On Linux /dev/full opens
  // normally and refuses the data, so that case covers an error that appears only on writing. The
  // scripts have separate names because the whole table is built before the first run.
  const Case cases[] = {
      {"--trace " + missing + "/trace.jsonl --seconds 1", 1, "cannot write the trace to " + missing},
      {"--trace " + folder.Path().string() + " --seconds 1", 1, "cannot write the trace to"},
      {"--trace /dev/full --script " + Script("click btnCount\nframe 2", "full.txt"), 1,
       "cannot write the trace to /dev/full"},
      {"--script " + Script("frame\nscreenshot " + missing + "/shot.png\nframe\nclick btnCount\nframe", "shot.txt"), 1,
       "line 2: screenshot: cannot write " + missing + "/shot.png"},
      {"--script " + folder.Path().string(), 2, "cannot read the script " + folder.Path().string() + ": it is a folder"},
  };
  for (const Case& c : cases) {
    auto run = RunProgram(Command(c.options));
    EXPECT_EQ(run.status, c.status) << c.options << "\n" << run.output;
    EXPECT_NE(run.output.find("engine_host: " + c.message), std::string::npos) << run.output;
  }
}

TEST_F(Program, DumpKeepsEachObjectOnOneLine) {
  auto run = RunProgram(Command("--script " + Script("frame\ndump\n")));
  ASSERT_EQ(run.status, 0) << run.output;
  // The label's text holds a line break and quotation marks. The dump writes them as backslash
  // escapes, so the object stays on one line, while the accented letters remain plain UTF-8.
  EXPECT_NE(run.output.find("lblNote \"Hai dòng\\n\\\"trích\\\"\"\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("lblClicks \"0\"\n"), std::string::npos) << run.output;
}

TEST_F(Program, AWindowWithoutADisplayIsRefused) {
  // The command is spelled out here because the fixture's Command builds a headless one. SDL's
  // offscreen and dummy drivers start without showing anything, so they must be refused just like
  // a driver name that does not exist.
  for (const char* driver : {"offscreen", "dummy", "nosuchdriver"}) {
    auto run = RunProgram("SDL_VIDEODRIVER=" + std::string(driver) + " " + TRITHUC_ENGINE_HOST + " --data-dir " +
                          (folder / "data").string() + " --cache-dir " + (folder / "cache").string() +
                          " --seconds 1 --mute");
    EXPECT_EQ(run.status, 1) << driver << ": " << run.output;
    EXPECT_NE(run.output.find("--headless runs without a display"), std::string::npos) << run.output;
  }
}

TEST_F(Program, TracesFramesToStandardOutput) {
  const std::string shot = (folder / "shot.png").string();
  // A settings file that is not there makes a warning: the trace carries log lines.
  auto run = RunProgram(Command("--trace - --settings " + (folder / "none.json").string() + " --script " +
                                Script("wait 0.5\nscreenshot " + shot + "\nframe\ndump\nquit\n")));
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(fs::exists(shot));
  EXPECT_NE(run.output.find("btnCount"), std::string::npos) << "the dump lists the scene: " << run.output;
  int warnings = 0;
  for (const auto& event : run.Trace()) {
    EXPECT_TRUE(event.contains("t") && event.contains("f") && event.contains("ev")) << event;
    if (event["ev"] == "log" && event["level"] == "warning") ++warnings;
  }
  // Exactly one: the missing settings file accounts for it, so any other warning in this run fails
  // the test too.
  EXPECT_EQ(warnings, 1) << run.output;
}

TEST_F(Program, ClicksReachHandlersAndAThrowingHandlerEndsNothing) {
  // The click after the failing one is the real check: the label reaches "2" only if handlers
  // still run once another has thrown.
  auto run = RunProgram(Command("--trace - --script " +
                                Script("frame\nclick btnCount\nframe\nclick btnFail\nframe\nclick btnCount\nframe\n")));
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(Texts(run, "lblClicks"), (std::vector<std::string>{"0", "1", "2"})) << run.output;
  int errors = 0;
  for (const auto& event : run.Trace("log")) {
    // The level is compared first, so the text is read and searched only for error events.
    if (event["level"] == "error" &&
        event["text"].get<std::string>().find("the failing button's handler") != std::string::npos)
      ++errors;
  }
  EXPECT_EQ(errors, 1) << run.output;
}

TEST_F(Program, SecondsEndsAHeadlessRun) {
  // No script is given, so the time limit alone has to end the run.
  auto run = RunProgram(Command("--seconds 2"));
  EXPECT_EQ(run.status, 0) << run.output;
}

TEST_F(Program, DefaultFoldersAreTheProgramsOwnXdgSubfolders) {
  const fs::path xdg = folder / "xdg";
  // Neither folder option is given, so both paths must come from the XDG variables plus the
  // program's name. Nothing creates these folders beforehand; the program has to make the whole
  // path.
  auto run = RunProgram("XDG_DATA_HOME=" + (xdg / "data").string() + " XDG_CACHE_HOME=" + (xdg / "cache").string() +
                        " " + TRITHUC_ENGINE_HOST + " --headless --seconds 0.1");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(fs::is_directory(xdg / "data/engine_host"));
  EXPECT_TRUE(fs::is_directory(xdg / "cache/engine_host"));
}

TEST_F(Program, HelpAndVersionAreTheProgramsOwn) {
  auto help = RunProgram(std::string(TRITHUC_ENGINE_HOST) + " --help");
  EXPECT_EQ(help.status, 0);
  // Searching backwards from position 0 can match only at the start, so this asks whether the
  // output begins with the usage line.
  EXPECT_EQ(help.output.rfind("Usage: engine_host [options]", 0), 0u) << help.output;
  for (const char* option : {"--headless", "--data-dir", "--cache-dir", "--package-dir", "--settings", "--seed",
                             "--script", "--trace", "--seconds", "--mute", "--help", "--version"}) {
    EXPECT_NE(help.output.find(option), std::string::npos) << option;
  }
  EXPECT_NE(help.output.find("$XDG_DATA_HOME/engine_host"), std::string::npos) << help.output;

  auto version = RunProgram(std::string(TRITHUC_ENGINE_HOST) + " --version");
  EXPECT_EQ(version.status, 0);
  // The whole output is compared, so an extra log line printed beside the version would fail.
  EXPECT_EQ(version.output, std::string("engine_host ") + TRITHUC_VERSION + "\n");
}

}  // namespace
}  // namespace engine
