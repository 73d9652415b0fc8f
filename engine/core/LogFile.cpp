/*
 * Appends lines to a size-limited file, counting its length in `size` so that a write need not ask
 * the file system. WriteLine calls KeepNewest before a line that would pass the limit; KeepNewest
 * rewrites the file and reopens it, which measures `size` afresh.
 */
#include "engine/core/LogFile.h"

#include <algorithm>
#include <iostream>
#include <iterator>
#include <string>
#include <system_error>
#include <utility>

namespace engine {

LogFile::LogFile(std::filesystem::path path, std::uintmax_t limit) : path(std::move(path)), limit(limit) {
  Open();
  if (!out.is_open()) std::cerr << "[error] cannot write the log file " << this->path.string() << '\n';
}

void LogFile::Open() {
  out.open(path, std::ios::binary | std::ios::app);
  std::error_code error;
  const std::uintmax_t existing = std::filesystem::file_size(path, error);
  size = error ? 0 : existing;
}

void LogFile::WriteLine(std::string_view line) {
  if (!out.is_open()) return;
  // The line break counts too. With a limit of 1000 and 100 needed, a cut keeps at most min(900,
  // 750) = 750 bytes.
  const std::uintmax_t needed = line.size() + 1;
  // A quarter of the limit is freed at a time, so that cutting stays rare.
  if (size + needed > limit) KeepNewest(needed >= limit ? 0 : std::min(limit - needed, limit / 4 * 3));
  // Leaves room for the line break: with a limit of 100, a longer line is cut to 99 bytes.
  if (needed > limit) line = line.substr(0, static_cast<std::size_t>(limit - 1));
  out.write(line.data(), static_cast<std::streamsize>(line.size())).put('\n').flush();
  size += line.size() + 1;
}

void LogFile::KeepNewest(std::uintmax_t keep) {
  out.close();
  std::string tail;
  {
    std::ifstream in(path, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(size > keep ? size - keep : 0));
    tail.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Starts at a whole line: the partial first one goes.
  if (size > keep) {
    // A tail without any line break is dropped whole.
    const std::size_t lineStart = tail.find('\n');
    tail.erase(0, lineStart == std::string::npos ? tail.size() : lineStart + 1);
  }
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  {
    std::ofstream rest(temporary, std::ios::binary | std::ios::trunc);
    rest.write(tail.data(), static_cast<std::streamsize>(tail.size()));
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  // If the rename fails, the old lines are given up to stay within the limit.
  if (error) std::filesystem::resize_file(path, 0, error);
  Open();
}

}  // namespace engine
