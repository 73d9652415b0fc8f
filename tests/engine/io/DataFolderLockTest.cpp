// One run per data folder: the lock, how it goes with its holder, and the app shell's
// refusal of a second start.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "IoTestSupport.h"
#include "engine/io/DataFolderLock.h"
#include "support/ChildProgram.h"
#include "support/RunProgram.h"

extern char** environ;

namespace engine {
namespace {

using test::TempDir;
using testing_support::ChildProgram;
using State = DataFolderLock::State;

TEST(DataFolderLockTest, ASecondLockOfTheFileIsBusyUntilTheFirstGoes) {
  TempDir dir;
  auto first = std::make_unique<DataFolderLock>(dir / "run.lock");
  EXPECT_EQ(first->GetState(), State::Held);
  EXPECT_EQ(DataFolderLock(dir / "run.lock").GetState(), State::Busy);
  EXPECT_EQ(DataFolderLock(dir / "run.lock").GetState(), State::Busy) << "a refused attempt holds nothing";
  first.reset();
  EXPECT_EQ(DataFolderLock(dir / "run.lock").GetState(), State::Held);
  EXPECT_TRUE(std::filesystem::exists(dir / "run.lock")) << "the file stays, so that every run locks the same one";

  const DataFolderLock nowhere(dir / "missing" / "run.lock");
  EXPECT_EQ(nowhere.GetState(), State::Unavailable);
  EXPECT_NE(nowhere.Problem().find((dir / "missing" / "run.lock").string()), std::string::npos) << nowhere.Problem();
}

TEST(DataFolderLockTest, GoesWithAHolderKilledBySigkill) {
  TempDir dir;
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = ::fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    DataFolderLock lock(dir / "run.lock");
    const char state = lock.GetState() == State::Held ? 'H' : 'x';
    if (::write(ready[1], &state, 1) != 1) ::_exit(2);
    for (;;) ::pause();
  }
  char state = 0;
  ASSERT_EQ(::read(ready[0], &state, 1), 1);
  EXPECT_EQ(state, 'H');
  EXPECT_EQ(DataFolderLock(dir / "run.lock").GetState(), State::Busy);
  ::kill(holder, SIGKILL);
  ASSERT_EQ(::waitpid(holder, nullptr, 0), holder);
  ::close(ready[0]);
  ::close(ready[1]);
  EXPECT_EQ(DataFolderLock(dir / "run.lock").GetState(), State::Held);
}

// The game starts openers and notifiers: one still running must not keep the folder.
TEST(DataFolderLockTest, AProgramStartedByTheHolderDoesNotKeepIt) {
  TempDir dir;
  auto lock = std::make_unique<DataFolderLock>(dir / "run.lock");
  ASSERT_EQ(lock->GetState(), State::Held);
  pid_t sleeper = 0;
  char program[] = "/bin/sleep";
  char seconds[] = "30";
  char* argv[] = {program, seconds, nullptr};
  ASSERT_EQ(::posix_spawn(&sleeper, program, nullptr, nullptr, argv, environ), 0);
  lock.reset();
  EXPECT_EQ(DataFolderLock(dir / "run.lock").GetState(), State::Held);
  ::kill(sleeper, SIGKILL);
  ::waitpid(sleeper, nullptr, 0);
}

// Whether process `pid` holds an flock on `file`, as the kernel lists it in /proc/locks
// ("1: FLOCK  ADVISORY  WRITE PID MAJOR:MINOR:INODE 0 EOF"); asking does not take the lock.
bool HoldsLock(pid_t pid, const std::filesystem::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) return false;
  std::ifstream locks("/proc/locks");
  for (std::string line; std::getline(locks, line);) {
    std::istringstream fields(line);
    std::string id, kind, mode, access, holder, device;
    fields >> id >> kind >> mode >> access >> holder >> device;
    if (kind == "FLOCK" && holder == std::to_string(pid) &&
        device.ends_with(":" + std::to_string(status.st_ino))) {
      return true;
    }
  }
  return false;
}

class DataFolderProgram : public ::testing::Test {
 protected:
  // A headless engine host on this test's folders, its script read from standard input.
  std::unique_ptr<ChildProgram> Held(const std::string& name) {
    return std::make_unique<ChildProgram>(
        std::vector<std::string>{TRITHUC_ENGINE_HOST, "--headless", "--data-dir", (folder / "data").string(),
                                 "--cache-dir", (folder / "cache").string(), "--script", "-"},
        folder / (name + ".out"));
  }
  testing_support::ProgramResult Run(const std::string& options = {}) {
    return testing_support::RunProgram(testing_support::HeadlessCommand(TRITHUC_ENGINE_HOST, folder.Path()) +
                                       " --seconds 0.5 " + options);
  }

  TempDir folder;
};

TEST_F(DataFolderProgram, ASecondStartIsRefusedUntilTheFirstEndsEvenByKill) {
  auto first = Held("first");
  ASSERT_TRUE(first->Started());
  // The first run holds the folder from its start, then waits for its script. The
  // deadline only keeps a missing lock from hanging the suite.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!HoldsLock(first->Pid(), folder / "data/engine_host.lock") && !first->Exited() &&
         std::chrono::steady_clock::now() < deadline) {
    ::usleep(1000);
  }
  ASSERT_TRUE(HoldsLock(first->Pid(), folder / "data/engine_host.lock"));

  const auto refused = Run();
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.output, "engine_host is already running with this data folder\n");

  first->Signal(SIGKILL);
  EXPECT_EQ(first->Wait(), -1);
  const auto after = Run();
  EXPECT_EQ(after.status, 0) << after.output;
}

// A file that cannot be read is a handled error, never an abort: a preference store in a
// folder's place is run without (and left alone), a --settings folder is a bad option.
TEST_F(DataFolderProgram, AFolderWhereAFileBelongsIsHandled) {
  std::filesystem::create_directories(folder / "data/preferences.json");
  const auto store = Run("--trace -");
  EXPECT_EQ(store.status, 0) << store.output;
  EXPECT_NE(store.output.find("preferences.json cannot be read (it is a folder)"), std::string::npos) << store.output;
  EXPECT_TRUE(std::filesystem::is_directory(folder / "data/preferences.json"));

  const auto settings = Run("--settings " + folder.Path().string());
  EXPECT_EQ(settings.status, 2);
  EXPECT_EQ(settings.output,
            "engine_host: cannot read the settings file " + folder.Path().string() + ": it is a folder\n");
}

}  // namespace
}  // namespace engine
