#pragma once

// Small fixtures shared by the engine/io tests: a scratch folder, and captures of the
// engine log and of the trace.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "support/TempDir.h"
#include "support/TraceCapture.h"
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace engine::test {

using testing_support::TempDir;

inline void WriteFile(const std::filesystem::path& file, std::string_view content) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Records the engine log lines written while it lives (and keeps them off stderr).
class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };

  LogCapture() : wasEnabled(Log::IsEnabled()) {
    Log::SetEnabled(false);
    id = Log::AddListener([this](LogLevel level, std::string_view text) {
      lines.push_back({level, std::string(text)});
    });
  }
  ~LogCapture() {
    Log::RemoveListener(id);
    Log::SetEnabled(wasEnabled);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // The lines of one level.
  std::vector<std::string> Of(LogLevel level) const {
    std::vector<std::string> texts;
    for (const Line& line : lines) {
      if (line.level == level) texts.push_back(line.text);
    }
    return texts;
  }

  std::vector<Line> lines;

 private:
  std::uint64_t id = 0;
  bool wasEnabled = true;
};

using testing_support::TraceCapture;

}  // namespace engine::test
