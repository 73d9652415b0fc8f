/*
 * Reads one CSV file whole into memory under a file lock. Failures go to the engine log and not to
 * the caller, who sees them only as unchanged content.
 */
#include "tools/questionbuilder/CheckData.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/core/Log.h"

namespace questionbuilder {
namespace {

// Owns an open file descriptor.
struct FileHandle {
  int fd = -1;
  ~FileHandle() {
    // A negative descriptor means open failed. Closing also releases the lock, on every way out of
    // LoadFile.
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

CheckData::CheckData(std::filesystem::path dataFolder) : dataFolder(std::move(dataFolder)) {}

std::filesystem::path CheckData::Path() const { return dataFolder / "Editor/CheckData/CSV/data.csv"; }

void CheckData::LoadCSV() { LoadFile(); }

void CheckData::LoadFile() {
  const std::filesystem::path path = Path();
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    engine::Log::Error("File at " + path.string() + " does not exist");
    return;
  }
  // Read-write, created again should it have vanished since the check; the exclusive
  // lock keeps other writers out while we read.
  FileHandle handle{::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)};
  // flock waits until the lock is free. It is advisory, so it holds back only programs that also
  // take it.
  if (handle.fd < 0 || ::flock(handle.fd, LOCK_EX) != 0) {
    engine::Log::Error("File at " + path.string() + " cannot be opened: " + std::strerror(errno));
    return;
  }
  std::string content;
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(handle.fd, buffer, sizeof buffer);
    // A signal can interrupt a read before any data arrives; the read is simply repeated.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      engine::Log::Error("File at " + path.string() + " cannot be read: " + std::strerror(errno));
      return;
    }
    if (n == 0) break;
    content.append(buffer, static_cast<std::size_t>(n));
  }
  // Assigned only after the end of the file is reached, so a failed read never leaves partial
  // content.
  file = std::move(content);
}

}  // namespace questionbuilder
