/*
 * Takes an exclusive flock without waiting and records the outcome as a state. The descriptor
 * stays open only when the lock is held, since closing it is what releases the lock.
 */
#include "engine/io/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace engine {

DataFolderLock::DataFolderLock(std::filesystem::path lockFile) : file(std::move(lockFile)) {
  // Close-on-exec: an opener or notifier the game starts must not keep the folder locked.
  fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    problem = "cannot open " + file.string() + ": " + std::strerror(errno);
    return;
  }
  int locked = -1;
  do {
    locked = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked == 0) {
    state = State::Held;
    return;
  }
  // With LOCK_NB, a lock held elsewhere gives this error instead of blocking.
  if (errno == EWOULDBLOCK) {
    state = State::Busy;
  } else {
    problem = "cannot lock " + file.string() + ": " + std::strerror(errno);
  }
  ::close(fd);
  // Keeps the destructor from closing this number again.
  fd = -1;
}

DataFolderLock::~DataFolderLock() {
  if (fd >= 0) ::close(fd);
}

}  // namespace engine
