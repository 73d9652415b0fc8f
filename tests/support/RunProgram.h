#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace testing_support {

struct ProgramResult {
  int status = -1;     // exit status, or -1 when it did not exit normally
  std::string output;  // standard output and standard error, merged

  // The trace lines of the output (its JSON objects) whose "ev" is `ev`, or all of them.
  std::vector<nlohmann::json> Trace(std::string_view ev = {}) const {
    std::vector<nlohmann::json> events;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
      if (line.empty() || line[0] != '{') continue;
      nlohmann::json event = nlohmann::json::parse(line);
      if (ev.empty() || event.value("ev", "") == ev) events.push_back(std::move(event));
    }
    return events;
  }
};

// Runs a shell command line made by the test itself (no outside input).
inline ProgramResult RunProgram(const std::string& commandLine) {
  ProgramResult result;
  FILE* pipe = popen((commandLine + " 2>&1").c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> buffer{};
  while (const std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) result.output.append(buffer.data(), n);
  const int raw = pclose(pipe);
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return result;
}

// The start of a command line for a headless, seeded run of an app-shell `program`
// whose data and cache folders are folder/data and folder/cache.
inline std::string HeadlessCommand(const std::string& program, const std::filesystem::path& folder) {
  return program + " --headless --seed 1 --data-dir " + (folder / "data").string() + " --cache-dir " +
         (folder / "cache").string();
}

}  // namespace testing_support
