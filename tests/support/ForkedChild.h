#pragma once

#include <signal.h>
#include <sys/wait.h>

#include <optional>

namespace testing_support {

// A forked child process that does not outlive the test: killed and reaped when the
// object goes, whatever assertion fails first.
class ForkedChild {
 public:
  explicit ForkedChild(pid_t pid) : pid(pid) {}
  ~ForkedChild() { Kill(); }
  ForkedChild(const ForkedChild&) = delete;
  ForkedChild& operator=(const ForkedChild&) = delete;

  // Sends SIGKILL and waits for the child; its wait status, none when it was already
  // reaped or the wait failed.
  std::optional<int> Kill() {
    if (pid <= 0) return std::nullopt;
    const pid_t child = pid;
    pid = 0;
    int status = 0;
    if (::kill(child, SIGKILL) != 0 || ::waitpid(child, &status, 0) != child) return std::nullopt;
    return status;
  }

 private:
  pid_t pid;
};

}  // namespace testing_support
