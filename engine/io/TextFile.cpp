/*
 * Reads a whole regular file through POSIX calls and reports the outcome as a value. Load opens
 * the file, checks its type on the open descriptor, then reads to the end; the descriptor guard
 * closes it on each return. Read keeps just the content, so its callers cannot tell a missing file
 * from an unreadable one.
 */
#include "engine/io/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

TextFile::Outcome Failed(TextFile::Failure failure, std::string reason) {
  return {std::nullopt, failure, std::move(reason)};
}

// Closes the descriptor however the read ends.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd(fd) {}
  ~FileDescriptor() {
    if (fd >= 0) ::close(fd);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd; }

 private:
  int fd;
};

}  // namespace

TextFile::Outcome TextFile::Load(const std::filesystem::path& file) {
  // Non-blocking, so that a FIFO in the file's place cannot stall the open.
  FileDescriptor in(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (in.Get() < 0) {
    const int error = errno;
    // ENOTDIR means that a parent in the path is not a folder, so the file cannot exist either.
    if (error == ENOENT || error == ENOTDIR) return Failed(Failure::Missing, "no such file");
    return Failed(Failure::Unreadable, std::strerror(error));
  }
  struct stat status {};
  if (::fstat(in.Get(), &status) != 0) return Failed(Failure::Unreadable, std::strerror(errno));
  if (S_ISDIR(status.st_mode)) return Failed(Failure::Unreadable, "it is a folder");
  if (!S_ISREG(status.st_mode)) return Failed(Failure::Unreadable, "it is not a regular file");

  std::string content;
  // The size is just a hint: the loop runs to end of file, so a file that has grown since fstat is
  // still read whole.
  content.reserve(static_cast<std::size_t>(status.st_size));
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(in.Get(), buffer, sizeof buffer);
    // A signal interrupted the read before any byte arrived, so repeating it loses nothing.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Failed(Failure::Unreadable, std::strerror(errno));
    if (n == 0) break;
    content.append(buffer, static_cast<std::size_t>(n));
  }
  return {std::move(content), Failure::None, {}};
}

std::optional<std::string> TextFile::Read(const std::filesystem::path& file) { return Load(file).content; }

}  // namespace engine
