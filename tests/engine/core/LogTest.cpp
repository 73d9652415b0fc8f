/*
 * Checks where log lines go: to standard error, to the log file and to listeners, with the global
 * switch on and off. LogSwitch restores that switch after each test, since it is shared by the
 * whole process. One test runs a complete headless App to see that an error thrown in a callback
 * reaches both outputs. The last two use LogFile directly, for its size limit and for a path it
 * cannot open.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/core/LogFile.h"
#include "engine/core/World.h"
#include "support/TempDir.h"

namespace engine {
namespace {

// Binary mode keeps the bytes and the sizes as they are on disk. A file that cannot be opened
// reads as an empty string.
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Puts the switch back as it was.
class LogSwitch {
 public:
  // `was` is read in the initializer, before the body changes the switch.
  explicit LogSwitch(bool on) : was(Log::IsEnabled()) { Log::SetEnabled(on); }
  ~LogSwitch() { Log::SetEnabled(was); }
  // A copy would put the switch back a second time, at the wrong moment.
  LogSwitch(const LogSwitch&) = delete;
  LogSwitch& operator=(const LogSwitch&) = delete;

 private:
  bool was;
};

TEST(Log, ErrorsShowWhateverTheSwitchAndTheRestOnlyWhileItIsOn) {
  struct Case {
    bool on;
    LogLevel level;
    bool shown;
  };
  for (const Case c : {Case{true, LogLevel::Message, true}, Case{true, LogLevel::Error, true},
                       Case{false, LogLevel::Message, false}, Case{false, LogLevel::Warning, false},
                       Case{false, LogLevel::Error, true}}) {
    const testing_support::TempDir dir;
    const LogSwitch logSwitch(c.on);
    Log::OpenFile(dir / "trithuc.log");
    testing::internal::CaptureStderr();
    Log::Write(c.level, "the line");
    const std::string shown = testing::internal::GetCapturedStderr();
    // Closed before the file is read and before `dir` goes at the end of the pass.
    Log::CloseFile();
    const std::string expected = c.shown ? "[" + std::string(LogLevelName(c.level)) + "] the line\n" : "";
    EXPECT_EQ(shown, expected) << "switch " << c.on << ", " << LogLevelName(c.level);
    const std::string kept = ReadAll(dir / "trithuc.log");
    // True for any content when `expected` is empty, so the check below is the one that covers the
    // hidden lines.
    EXPECT_EQ(kept.ends_with(expected), true) << kept;
    EXPECT_EQ(kept.empty(), !c.shown) << kept;
  }
}

TEST(Log, ListenersMayLogAndRemoveThemselves) {
  // The switch is off, yet the listeners below still receive plain messages.
  const LogSwitch logSwitch(false);
  std::vector<std::string> seen;
  const std::uint64_t echo = Log::AddListener([&seen](LogLevel, std::string_view text) {
    seen.emplace_back(text);
    if (text == "first") Log::Message("echo of first");
  });
  // Captured by reference, because the listener needs its own id and AddListener returns it only
  // after the lambda is made.
  std::uint64_t once = 0;
  int onceCalls = 0;
  once = Log::AddListener([&](LogLevel, std::string_view) {
    ++onceCalls;
    Log::RemoveListener(once);
  });
  Log::Message("first");
  Log::Message("second");
  Log::RemoveListener(echo);
  Log::Message("unseen");
  // The echo arrives inside the handling of "first" and passes through the same listener; its text
  // differs, so it is not echoed again.
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "echo of first", "second"}));
  EXPECT_EQ(onceCalls, 1);
}

// Throws from its Update on one frame, as a faulty game callback would.
class FailsOnce : public Component {
 public:
  int frames = 0;

 protected:
  void Update() override {
    // Counts before it throws, so the failing tenth frame is included in the total of 60.
    if (++frames == 10) throw std::runtime_error("the answer check broke");
  }
};

TEST(Log, AHeadlessRunWithAFailingCallbackGoesOnAndShowsTheError) {
  const testing_support::TempDir dir;
  // Also undoes the change made inside the run, where the switch is turned off.
  const LogSwitch restore(true);
  AppInfo info;
  info.name = "trithuc";
  info.folderName = "trithuc-test";
  info.assets = TRITHUC_ASSETS_DIR;
  AppOptions options;
  options.headless = true;
  options.mute = true;
  options.seed = 1;
  options.seconds = 1.0;
  options.dataDir = (dir / "data").string();
  options.cacheDir = (dir / "cache").string();
  int status = -1, frames = 0;
  testing::internal::CaptureStderr();
  {
    App app(info, options);
    Ref<FailsOnce> probe;
    status = app.Run([&probe](App& running) {
      Log::SetEnabled(false);  // as the kit does at start-up
      probe = running.GetWorld().CreateObject("pPlay")->AddComponent<FailsOnce>();
    });
    // Read while the app is alive, since the component belongs to its world.
    frames = probe ? probe->frames : 0;
  }
  const std::string shown = testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(frames, 60) << "the run goes on past the failure";
  const std::string line = "[error] Update of engine::(anonymous namespace)::FailsOnce on 'pPlay': the answer check broke";
  EXPECT_NE(shown.find(line), std::string::npos) << shown;
  EXPECT_NE(ReadAll(dir / "cache" / "trithuc.log").find(line), std::string::npos);
}

TEST(LogFile, KeepsTheLinesAlreadyThereAndOnlyItsNewestWholeLines) {
  const testing_support::TempDir dir;
  const std::filesystem::path path = dir / "trithuc.log";
  // The temporary stream closes at the end of this statement, so the line is on disk before
  // LogFile opens the path.
  std::ofstream(path) << "from the last run\n";
  constexpr std::uintmax_t kLimit = 1000;
  {
    LogFile file(path, kLimit);
    file.WriteLine("first of this run");
    EXPECT_EQ(ReadAll(path), "from the last run\nfirst of this run\n");
    // These lines come to 4090 bytes against a limit of 1000, so the file has to be cut more than
    // once.
    for (int i = 0; i < 200; ++i) file.WriteLine("line " + std::to_string(i) + " of this run");
  }
  const std::string kept = ReadAll(path);
  EXPECT_LE(kept.size(), kLimit);
  EXPECT_GE(kept.size(), kLimit / 2) << "cutting frees part of the file, not all of it";
  EXPECT_TRUE(kept.ends_with("line 199 of this run\n"));
  EXPECT_TRUE(kept.starts_with("line ")) << "the cut falls between lines";
  // What is kept is a run of consecutive lines up to the newest.
  const int first = std::stoi(kept.substr(5));
  // Parsing starts after the five characters of "line " and stops at the next space, which gives
  // the number of the oldest line kept. A gap or a torn line after it would break the comparison.
  std::string expected;
  for (int i = first; i < 200; ++i) expected += "line " + std::to_string(i) + " of this run\n";
  EXPECT_EQ(kept, expected);
}

TEST(LogFile, AFileThatCannotBeOpenedTakesNothingAndSaysSo) {
  const testing_support::TempDir dir;
  testing::internal::CaptureStderr();
  LogFile file(dir.Path(), 100);  // a folder
  // Writing without an open file is allowed and has no effect.
  file.WriteLine("lost");
  EXPECT_FALSE(file.IsOpen());
  EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot write the log file"), std::string::npos);
}

}  // namespace
}  // namespace engine
