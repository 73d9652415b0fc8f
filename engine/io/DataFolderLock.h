#pragma once

#include <filesystem>
#include <string>

namespace engine {

// One running program per data folder: an advisory lock (flock) on a lock file in the
// folder, held for the object's life. The kernel drops the lock with the process, so a
// run that was killed, even by SIGKILL, never leaves the folder locked; programs the
// process starts do not inherit it.
class DataFolderLock {
 public:
  // What the attempt to lock gave.
  enum class State {
    Held,         // this object holds the lock
    Busy,         // another open of the lock file holds it: another run uses the folder
    Unavailable,  // the lock file cannot be made or locked (read-only folder, no locks)
  };

  // Tries once, without waiting, to lock `file` (created when missing, never removed:
  // removing it would let two runs lock two different files of the same name).
  explicit DataFolderLock(std::filesystem::path file);
  // Releases the lock.
  ~DataFolderLock();

  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // What the attempt gave.
  State GetState() const { return state; }
  // Why the lock is Unavailable; empty otherwise.
  const std::string& Problem() const { return problem; }
  // The lock file.
  const std::filesystem::path& File() const { return file; }

 private:
  std::filesystem::path file;
  int fd = -1;
  State state = State::Unavailable;
  std::string problem;
};

}  // namespace engine
