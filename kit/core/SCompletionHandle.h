#pragma once

#include <exception>
#include <future>
#include <utility>

namespace Pelikit {

// The outcome of work queued with SManager::EnqueueAsync: done with true once the work
// has run without failure, or done carrying the failure it threw. A routine can
// co_await it (it is Pending). Copies share one outcome.
class SCompletionHandle {
 public:
  // A handle with no work behind it; never done.
  SCompletionHandle() = default;
  explicit SCompletionHandle(std::shared_future<bool> outcome) : outcome(std::move(outcome)) {}

  // Whether work stands behind the handle.
  bool IsValid() const { return outcome.valid(); }
  // Whether the work has run (or was dropped unrun); never blocks.
  bool IsDone() const;
  // Blocks until done; true, or rethrows the work's failure. Called on the main thread
  // before the queue has drained, it would wait for ever: test IsDone there instead.
  bool Get() const { return outcome.get(); }
  // The failure once done; none while pending or after success.
  std::exception_ptr Failure() const;

 private:
  std::shared_future<bool> outcome;
};

}  // namespace Pelikit
