/*
 * Keeps jobs in a map ordered by due time and posting number, then moves the due ones to a queue
 * that one thread empties from the front. A single mutex guards both, along with the clock and the
 * flags. A frame calls SetClock, HandOver and Finish in that order, since HandOver compares
 * against the clock just set.
 */
#include "platform/ads/AdWorker.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace platform {

AdWorker::AdWorker(std::string name) : name(std::move(name)), thread([this] { Run(); }) {}

AdWorker::~AdWorker() {
  {
    std::lock_guard guard(lock);
    stopping = true;
    waiting.clear();
  }
  wake.notify_all();
  thread.join();
}

void AdWorker::SetClock(double now) {
  std::lock_guard guard(lock);
  clock = now;
}

double AdWorker::Clock() const {
  std::lock_guard guard(lock);
  return clock;
}

void AdWorker::PostAfter(double seconds, Job job) {
  std::lock_guard guard(lock);
  waiting.emplace(std::pair{clock + (seconds > 0.0 ? seconds : 0.0), posted++}, std::move(job));
}

void AdWorker::HandOver() {
  {
    std::lock_guard guard(lock);
    auto it = waiting.begin();
    for (; it != waiting.end() && it->first.first <= clock + engine::kTimeEpsilon; ++it) {
      handedOver.push_back(std::move(it->second));
    }
    if (it == waiting.begin()) return;
    waiting.erase(waiting.begin(), it);
  }
  wake.notify_one();
}

void AdWorker::Finish() {
  std::unique_lock guard(lock);
  idle.wait(guard, [this] { return handedOver.empty() && !running; });
}

std::size_t AdWorker::WaitingCount() const {
  std::lock_guard guard(lock);
  return waiting.size();
}

void AdWorker::Run() {
  std::unique_lock guard(lock);
  while (true) {
    wake.wait(guard, [this] { return stopping || !handedOver.empty(); });
    // Stopping ends the loop only once the queue is empty, so jobs handed over before the
    // destructor still run.
    if (handedOver.empty()) return;
    Job job = std::move(handedOver.front());
    handedOver.pop_front();
    running = true;
    guard.unlock();
    RunJob(job);
    // Destroys the job's captures without the lock and while `running` is still true, so Finish
    // also waits for their destructors.
    job = nullptr;
    guard.lock();
    running = false;
    if (handedOver.empty()) idle.notify_all();
  }
}

void AdWorker::RunJob(const Job& job) const {
  try {
    job();
  } catch (const std::exception& error) {
    engine::Log::Error(name + " worker: " + error.what());
  } catch (...) {
    engine::Log::Error(name + " worker: unknown failure");
  }
}

}  // namespace platform
