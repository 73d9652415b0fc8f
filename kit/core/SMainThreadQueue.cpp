/*
 * Queues routines under one lock and starts them, oldest first, on a component during Drain.
 */
#include "kit/core/SMainThreadQueue.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Pelikit {

void SMainThreadQueue::Enqueue(engine::Routine routine) {
  std::lock_guard guard(lock);
  routines.push_back(std::move(routine));
}

std::size_t SMainThreadQueue::Drain(engine::Component& owner) {
  std::lock_guard guard(lock);
  std::size_t started = 0;
  // The emptiness tests matter because a started routine may call Clear and leave fewer entries
  // than were due.
  for (std::size_t pass = 0; pass < kMaxPasses && !routines.empty(); ++pass) {
    // Work queued from here on belongs to the next pass.
    for (std::size_t due = routines.size(); due > 0 && !routines.empty(); --due) {
      if (!owner.GetGameObject().ActiveInHierarchy()) {
        engine::Log::Warning(std::to_string(routines.size()) + " queued actions wait: '" +
                             owner.GetGameObject().Path() + "' is inactive");
        return started;
      }
      // Taken off before the start, since starting may queue more or clear the deque; a routine
      // whose start throws is not retried.
      engine::Routine next = std::move(routines.front());
      routines.pop_front();
      owner.StartRoutine(std::move(next));
      ++started;
    }
  }
  return started;
}

std::size_t SMainThreadQueue::Count() const {
  std::lock_guard guard(lock);
  return routines.size();
}

void SMainThreadQueue::Clear() {
  // Declared outside the block, so the dropped routines are destroyed after its guard has let go.
  std::deque<engine::Routine> dropped;
  {
    std::lock_guard guard(lock);
    dropped.swap(routines);
  }
}

}  // namespace Pelikit
