/*
 * Replaces a file by writing the new content to a sibling temporary and renaming that into place.
 * Write runs the sequence: create the folder, write and fsync the temporary, close it, rename it,
 * then fsync the folder. Renaming before the data is synced could leave the final name on
 * incomplete content after a power loss.
 */
#include "engine/io/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {
namespace {

std::string ErrnoText(std::string_view what, const std::filesystem::path& path) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

// A write may take fewer bytes than asked, so the rest is offered again: if 4 of 10 bytes are
// taken, the next call gets 6. Empty content succeeds at once.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

}  // namespace

std::optional<std::string> AtomicFile::Write(const std::filesystem::path& file, std::string_view content) {
  std::filesystem::path folder = file.parent_path();
  std::error_code folderError;
  if (!folder.empty()) std::filesystem::create_directories(folder, folderError);
  if (folderError) return "cannot create folder " + folder.string() + ": " + folderError.message();

  std::filesystem::path temporary = file;
  temporary += ".tmp";
  // O_TRUNC empties a temporary left by an interrupted run.
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return ErrnoText("cannot create", temporary);
  bool written = WriteAll(fd, content) && ::fsync(fd) == 0;
  // Built before close, which may overwrite errno.
  std::string failure = written ? std::string() : ErrnoText("cannot write", temporary);
  if (::close(fd) != 0 && written) {
    written = false;
    failure = ErrnoText("cannot close", temporary);
  }
  if (written && ::rename(temporary.c_str(), file.c_str()) != 0) {
    written = false;
    failure = ErrnoText("cannot rename over", file);
  }
  if (!written) {
    ::unlink(temporary.c_str());
    return failure;
  }
  // The rename is durable only once the folder's entry is on disk.
  if (!SyncFolder(folder.empty() ? std::filesystem::path(".") : folder)) {
    return ErrnoText("cannot sync folder", folder);
  }
  return std::nullopt;
}

}  // namespace engine
