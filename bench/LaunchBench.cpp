// Launch to the first drawn frame, whole process: from spawning the program to its first
// line on standard output, written once its first frame is drawn. The game runs the
// script "frame / dump / quit" (its dump follows the first frame; headless, a screenshot
// first, since a headless run draws only the frames asked for) in a data folder that a
// first run has already set up; the reference is BareWindow, a bare SDL2 program that
// opens a window and draws one text. Ten repetitions each, interleaved, compared by
// their medians. The windowed pair needs a display: run under `xvfb-run -a` without one.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "MedianRatioReporter.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A scratch folder for the game's data, cache, script and screenshot.
const fs::path& Scratch() {
  static const fs::path folder = [] {
    fs::path made = fs::temp_directory_path() / ("trithuc-launch-" + std::to_string(::getpid()));
    fs::create_directories(made);
    return made;
  }();
  return folder;
}

std::string Script(bool headless) {
  const fs::path file = Scratch() / (headless ? "headless.txt" : "window.txt");
  std::ofstream(file) << (headless ? "screenshot " + (Scratch() / "first.png").string() + "\n" : "frame\n")
                      << "dump\nquit\n";
  return file.string();
}

std::vector<std::string> Game(bool headless) {
  std::vector<std::string> command{TRITHUC_GAME, "--data-dir", (Scratch() / "data").string(), "--cache-dir",
                                   (Scratch() / "cache").string(), "--script", Script(headless)};
  if (headless) command.push_back("--headless");
  return command;
}

std::vector<std::string> Bare(bool headless) {
  std::vector<std::string> command{TRITHUC_BARE_WINDOW};
  if (headless) command.push_back("--headless");
  return command;
}

// Seconds from the spawn of `command` to its first line of output; negative on failure.
double TimeToFirstLine(const std::vector<std::string>& command) {
  int out[2];
  if (::pipe(out) != 0) return -1.0;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const std::string& part : command) argv.push_back(const_cast<char*>(part.c_str()));
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  char byte = 0;
  bool gotLine = false;
  while (spawned == 0 && ::read(out[0], &byte, 1) == 1) {
    if (byte == '\n') {
      gotLine = true;
      break;
    }
  }
  const auto end = std::chrono::steady_clock::now();
  // The rest of the output is drained so that the child never blocks on a full pipe.
  while (::read(out[0], &byte, 1) == 1) {
  }
  ::close(out[0]);
  int status = 0;
  if (spawned == 0) ::waitpid(child, &status, 0);
  if (!gotLine || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1.0;
  return std::chrono::duration<double>(end - start).count();
}

void Launch(benchmark::State& state, const std::vector<std::string>& command, bool windowed) {
  if (windowed && !std::getenv("DISPLAY")) {
    state.SkipWithError("no display: run under xvfb-run -a");
    return;
  }
  for (auto _ : state) {
    const double seconds = TimeToFirstLine(command);
    if (seconds < 0) {
      state.SkipWithError("the program failed or drew nothing");
      return;
    }
    state.SetIterationTime(seconds);
  }
}

void BM_Launch_Game_Window(benchmark::State& state) { Launch(state, Game(false), true); }
void BM_Launch_Bare_Window(benchmark::State& state) { Launch(state, Bare(false), true); }
void BM_Launch_Game_Headless(benchmark::State& state) { Launch(state, Game(true), false); }
void BM_Launch_Bare_Headless(benchmark::State& state) { Launch(state, Bare(true), false); }

#define LAUNCH(name) \
  BENCHMARK(name)->UseManualTime()->Iterations(1)->Repetitions(10)->ReportAggregatesOnly()->Unit(benchmark::kMillisecond)
LAUNCH(BM_Launch_Game_Window);
LAUNCH(BM_Launch_Bare_Window);
LAUNCH(BM_Launch_Game_Headless);
LAUNCH(BM_Launch_Bare_Headless);

}  // namespace

int main(int argc, char** argv) {
  // A first run sets up the data folder (the question database's copy), as a player's
  // first start does once; the runs measured are the starts after it.
  TimeToFirstLine(Game(true));
  bench_support::MedianRatioReporter reporter({
      {"BM_Launch_Game_Window", "BM_Launch_Bare_Window", "the game's first frame within 150 ms"},
      {"BM_Launch_Game_Headless", "BM_Launch_Bare_Headless", "for comparison"},
  });
  const int status = bench_support::RunWithReporter(argc, argv, reporter);
  std::error_code ignored;
  fs::remove_all(Scratch(), ignored);
  return status;
}
