#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

// Actions handed to the main thread: posted from any thread, run by the main thread at
// the start of the next frame, in the order posted. An action posted while the others
// run waits for the frame after.
class MainThreadExecutor {
 public:
  using Action = std::function<void()>;

  // `name` appears in the log lines of failing actions.
  explicit MainThreadExecutor(std::string name) : name(std::move(name)) {}

  // Any thread.
  void Post(Action action);
  // Main thread: runs what was posted before this call; a failing action is logged and
  // the others still run.
  void RunPending();
  // Actions waiting; any thread.
  std::size_t PendingCount() const;

 private:
  const std::string name;
  mutable std::mutex lock;
  std::vector<Action> pending;
  std::vector<Action> running;
};

}  // namespace platform
