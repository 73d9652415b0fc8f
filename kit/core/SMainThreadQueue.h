#pragma once

#include <cstddef>
#include <deque>
#include <mutex>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Pelikit {

// Work handed to the main thread: routines queued from any thread, started in order on
// the main thread by Drain. The one structure the kit shares between threads.
class SMainThreadQueue {
 public:
  // How many passes one drain makes at most: the first starts what was queued before
  // the drain began, each further one what the pass before it queued.
  static constexpr std::size_t kMaxPasses = 8;

  // Appends `routine`; any thread.
  void Enqueue(engine::Routine routine);

  // Main thread: starts queued routines on `owner`, front first, in passes: what was
  // queued when the drain began, then what that work queued meanwhile, and so on for at
  // most kMaxPasses passes; whatever is still queued then waits for the next drain, so
  // that work which queues itself cannot hold the frame (or the lock) forever. The lock
  // is held for the whole drain and is re-entrant, so a routine may queue more; it is
  // released even when a start fails. While `owner`'s object is inactive nothing can
  // start on it: the work stays queued for a later drain, with a warning in the log.
  // Returns how many routines were started.
  std::size_t Drain(engine::Component& owner);

  // Routines waiting; any thread.
  std::size_t Count() const;
  // Drops every waiting routine unstarted; any thread.
  void Clear();

 private:
  mutable std::recursive_mutex lock;
  std::deque<engine::Routine> routines;
};

}  // namespace Pelikit
