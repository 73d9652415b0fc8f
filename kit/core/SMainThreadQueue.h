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
  // Appends `routine`; any thread.
  void Enqueue(engine::Routine routine);

  // Main thread: starts queued routines on `owner`, front first, until the queue is
  // empty, so that work queued meanwhile (by a routine's first step, or by another
  // thread) runs in this same drain. The lock is held for the whole drain and is
  // re-entrant, so a routine may queue more; it is released even when a start fails.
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
