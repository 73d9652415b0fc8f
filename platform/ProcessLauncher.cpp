/*
 * Starts child processes and keeps their ids until they have been waited for. Launch first clears
 * out ended children through Reap, then builds the argument vector and the descriptor setup,
 * spawns, and records the new id. IsAvailable is independent of that list and just looks at the
 * file system.
 */
#include "platform/ProcessLauncher.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"

extern char** environ;

namespace platform {
namespace {

// posix_spawn's attribute and file-action objects, released however the launch ends.
struct SpawnSetup {
  posix_spawn_file_actions_t actions;
  bool ready = false;

  SpawnSetup() {
    ready = posix_spawn_file_actions_init(&actions) == 0;
    if (!ready) return;
    // Standard input is replaced, then every descriptor from 3 up is closed in the child; 0, 1 and
    // 2 stay open.
    ready = posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0) == 0 &&
            posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1) == 0;
  }
  ~SpawnSetup() { posix_spawn_file_actions_destroy(&actions); }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;
};

// The regular-file test matters because a folder can carry the execute permission as well.
bool IsExecutableFile(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::is_regular_file(file, error) && ::access(file.c_str(), X_OK) == 0;
}

}  // namespace

ProcessLauncher::~ProcessLauncher() { Reap(); }

bool ProcessLauncher::Launch(const std::string& program, const std::vector<std::string>& arguments) {
  Reap();
  std::vector<char*> argv;
  // Two more than the arguments: the program's own name in front and the null pointer that ends
  // the vector.
  argv.reserve(arguments.size() + 2);
  // The vector borrows the strings' storage, so `program` and `arguments` must stay unchanged
  // until the spawn call returns.
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  SpawnSetup setup;
  if (!setup.ready) {
    engine::Log::Warning("cannot prepare to start " + program);
    return false;
  }
  pid_t child = 0;
  const int failure = posix_spawnp(&child, program.c_str(), &setup.actions, nullptr, argv.data(), environ);
  // posix_spawnp returns the error number itself, so the message comes from that value and not
  // from errno.
  if (failure != 0) {
    engine::Log::Warning("cannot start " + program + ": " + std::strerror(failure));
    return false;
  }
  children.push_back(child);
  return true;
}

std::size_t ProcessLauncher::Reap() {
  // With WNOHANG, waitpid gives 0 for a child still running, which keeps its id in the list for a
  // later call.
  std::erase_if(children, [](pid_t child) {
    int status = 0;
    const pid_t result = ::waitpid(child, &status, WNOHANG);
    // Ended, or no longer ours to wait for.
    return result == child || (result < 0 && errno == ECHILD);
  });
  return children.size();
}

bool ProcessLauncher::IsAvailable(std::string_view program) {
  if (program.empty()) return false;
  if (program.find('/') != std::string_view::npos) return IsExecutableFile(std::filesystem::path(program));
  const char* path = std::getenv("PATH");
  std::string_view folders = path ? path : "/usr/local/bin:/usr/bin:/bin";
  while (!folders.empty()) {
    const std::size_t colon = folders.find(':');
    // On the last folder `colon` is npos and substr takes all that is left; "/usr/bin:/bin" gives
    // "/usr/bin", then "/bin".
    const std::string_view folder = folders.substr(0, colon);
    if (!folder.empty() && IsExecutableFile(std::filesystem::path(folder) / program)) return true;
    if (colon == std::string_view::npos) break;
    folders.remove_prefix(colon + 1);
  }
  return false;
}

}  // namespace platform
