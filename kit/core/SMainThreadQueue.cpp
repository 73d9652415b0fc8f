#include "kit/core/SMainThreadQueue.h"

#include <utility>

namespace Pelikit {

void SMainThreadQueue::Enqueue(engine::Routine routine) {
  std::lock_guard guard(lock);
  routines.push_back(std::move(routine));
}

std::size_t SMainThreadQueue::Drain(engine::Component& owner) {
  std::lock_guard guard(lock);
  std::size_t started = 0;
  while (!routines.empty()) {
    engine::Routine next = std::move(routines.front());
    routines.pop_front();
    owner.StartRoutine(std::move(next));
    ++started;
  }
  return started;
}

std::size_t SMainThreadQueue::Count() const {
  std::lock_guard guard(lock);
  return routines.size();
}

void SMainThreadQueue::Clear() {
  std::deque<engine::Routine> dropped;
  {
    std::lock_guard guard(lock);
    dropped.swap(routines);
  }
}

}  // namespace Pelikit
