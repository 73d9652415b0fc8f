#pragma once

#include <cstdint>
#include <string>

#include "platform/ads/AdWorker.h"
#include "platform/ads/MainThreadExecutor.h"

namespace engine {
class World;
}

namespace platform {

// The two threads an advertising library works on, hooked into a World's frame: at the
// start of each frame (input phase) the worker's clock is set and the work handed to the
// main thread runs; in the animation phase the due jobs go to the worker; once the frame
// is drawn the main thread waits for the worker to finish them.
class AdLibraryThreads {
 public:
  // `name` appears in the log lines of failing jobs and actions. The World must outlive
  // this object's use of its frame (it does as one of its services).
  AdLibraryThreads(engine::World& world, const std::string& name);
  AdLibraryThreads(const AdLibraryThreads&) = delete;
  AdLibraryThreads& operator=(const AdLibraryThreads&) = delete;

  // A seed for a library's own random source, drawn once from the World's.
  static std::uint64_t Seed(engine::World& world);

  AdWorker& Worker() { return worker; }
  MainThreadExecutor& Executor() { return executor; }

 private:
  MainThreadExecutor executor;
  AdWorker worker;
};

}  // namespace platform
