/*
 * Queues actions under a lock and runs them outside it, so an action can itself call Post without
 * deadlock.
 */
#include "platform/ads/MainThreadExecutor.h"

#include "engine/core/Guard.h"

namespace platform {

void MainThreadExecutor::Post(Action action) {
  std::lock_guard guard(lock);
  pending.push_back(std::move(action));
}

void MainThreadExecutor::RunPending() {
  {
    std::lock_guard guard(lock);
    if (pending.empty()) return;
    // Swapping empties `pending`, so an action posted during the run waits for the next call.
    running.swap(pending);
  }
  for (const Action& action : running) {
    if (action) engine::Guarded(name, nullptr, action);
  }
  running.clear();
}

std::size_t MainThreadExecutor::PendingCount() const {
  std::lock_guard guard(lock);
  return pending.size();
}

}  // namespace platform
