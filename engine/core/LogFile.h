#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace engine {

// A text file that lines are appended to and that keeps only its newest part: once
// a line would take it past its limit, the oldest lines are cut from the front (the
// rest rewritten through a temporary file and a rename), so that a player's copy
// never grows without bound and always ends with the latest lines. Not thread-safe:
// the engine log calls it under its own lock.
class LogFile {
 public:
  // The most a log file keeps.
  static constexpr std::uintmax_t kDefaultLimit = std::uintmax_t{1} << 20;

  // Opens `path` for appending, making it when missing; lines already there are kept.
  // A file that cannot be opened is said once on standard error, and writes do nothing.
  explicit LogFile(std::filesystem::path path, std::uintmax_t limit = kDefaultLimit);
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  // Appends `line` and a line break, and flushes, so that a crash loses nothing written.
  void WriteLine(std::string_view line);

  // Whether lines reach the file.
  bool IsOpen() const { return out.is_open(); }
  const std::filesystem::path& Path() const { return path; }

 private:
  void Open();
  // Cuts whole lines from the front until the file holds at most `keep` bytes.
  void KeepNewest(std::uintmax_t keep);

  std::filesystem::path path;
  std::uintmax_t limit;
  std::uintmax_t size = 0;
  std::ofstream out;
};

}  // namespace engine
