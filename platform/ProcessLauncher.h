#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Starts the desktop's helper programs (the address opener, the app launcher) from an
// argument vector through posix_spawnp: no shell ever reads an argument, so an address
// with spaces, quotes or ';' reaches the program as one argument. The child reads its
// standard input from /dev/null and inherits no other descriptor of ours beyond standard
// output and error. Ended children are reaped, without waiting, at each Launch and Reap
// and when the launcher goes. Main thread only.
class ProcessLauncher {
 public:
  ProcessLauncher() = default;
  ~ProcessLauncher();
  ProcessLauncher(const ProcessLauncher&) = delete;
  ProcessLauncher& operator=(const ProcessLauncher&) = delete;

  // Starts `program` (looked up on PATH when it holds no '/') with `arguments` after its
  // own name. False, with an engine log warning, when it cannot be started.
  bool Launch(const std::string& program, const std::vector<std::string>& arguments);
  // Reaps the children that have ended; the number still running.
  std::size_t Reap();

  // Whether `program` names an executable file: the path itself when it holds a '/',
  // else the first match on PATH.
  static bool IsAvailable(std::string_view program);

 private:
  std::vector<pid_t> children;
};

}  // namespace platform
