#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace platform {

// The worker thread of an advertising library, where its loads resolve and its events
// are raised. Jobs wait on the ad clock (the unscaled frame clock, set by the main thread
// at the start of each frame); once a frame the main thread hands the due jobs over, and
// later in the same frame it waits until the worker has run them. The worker thus runs
// beside the main thread for part of every frame, and what it does lands in the frame it
// was due in, the same in every run.
class AdWorker {
 public:
  using Job = std::function<void()>;

  // Starts the thread; `name` appears in the log lines of failing jobs.
  explicit AdWorker(std::string name);
  // Runs the jobs already handed over, drops the waiting ones and joins the thread.
  ~AdWorker();
  AdWorker(const AdWorker&) = delete;
  AdWorker& operator=(const AdWorker&) = delete;

  // Main thread, at the start of a frame: the ad clock reads `now` for this frame.
  void SetClock(double now);
  // The ad clock of the current frame; any thread.
  double Clock() const;

  // Runs `job` on the worker at the next hand-over; any thread.
  void Post(Job job) { PostAfter(0.0, std::move(job)); }
  // Runs `job` on the worker at the first hand-over `seconds` or more after the current
  // frame's clock; any thread. Jobs due at the same time run in the order posted.
  void PostAfter(double seconds, Job job);

  // Main thread: hands every due job to the worker, earliest first.
  void HandOver();
  // Main thread: returns once the worker has run every job handed over (and none runs).
  void Finish();

  // Whether the calling thread is this worker's.
  bool OnWorkerThread() const { return std::this_thread::get_id() == thread.get_id(); }
  // Jobs waiting for their time; any thread.
  std::size_t WaitingCount() const;

 private:
  void Run();
  void RunJob(const Job& job) const;

  const std::string name;
  mutable std::mutex lock;
  std::condition_variable wake;
  std::condition_variable idle;
  // Waiting jobs by (due time, order posted).
  std::map<std::pair<double, std::uint64_t>, Job> waiting;
  std::deque<Job> handedOver;
  std::uint64_t posted = 0;
  double clock = 0.0;
  bool running = false;
  bool stopping = false;
  std::thread thread;
};

}  // namespace platform
