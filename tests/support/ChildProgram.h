#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// A program run with a pipe on its standard input and its standard output and error in a
// file, for tests that hold a run at one point: the driver reads a script from standard
// input whole before the first frame, so a run given "--script -" waits there until
// its input is closed. A child still running when the object goes is killed and reaped.
class ChildProgram {
 public:
  // Starts `arguments` (the program's path first; no shell) writing to `output`.
  ChildProgram(const std::vector<std::string>& arguments, const std::filesystem::path& output) : output(output) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // A write to a program that has ended fails rather than ending the test program.
    ::signal(SIGPIPE, SIG_IGN);
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return;
    pid = ::fork();
    if (pid == 0) {
      const int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (out < 0 || ::dup2(ends[0], 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(out, 2) < 0) ::_exit(126);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    ::close(ends[0]);
    input = ends[1];
  }
  ~ChildProgram() {
    CloseInput();
    if (pid > 0 && !status) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
  }
  ChildProgram(const ChildProgram&) = delete;
  ChildProgram& operator=(const ChildProgram&) = delete;

  // Whether the program was started.
  bool Started() const { return pid > 0; }
  // Its process id.
  pid_t Pid() const { return pid; }

  // Writes `text` to its standard input.
  bool Send(std::string_view text) {
    return input >= 0 && ::write(input, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  }
  // Ends its standard input (a script read from it is then complete).
  void CloseInput() {
    if (input >= 0) ::close(input);
    input = -1;
  }
  // Sends `signal` to it.
  void Signal(int signal) { ::kill(pid, signal); }

  // Its exit status once it has ended (-1 when a signal ended it); none while it runs.
  std::optional<int> Exited() { return Reap(WNOHANG); }
  // Waits for it to end; its exit status as Exited gives it.
  int Wait() { return Reap(0).value_or(-1); }

  // What it wrote to standard output and error so far.
  std::string Output() const {
    std::ifstream in(output, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

 private:
  std::optional<int> Reap(int options) {
    if (status || pid <= 0) return status;
    int raw = 0;
    if (::waitpid(pid, &raw, options) != pid) return std::nullopt;
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return status;
  }

  std::filesystem::path output;
  pid_t pid = -1;
  int input = -1;
  std::optional<int> status;
};

}  // namespace testing_support
