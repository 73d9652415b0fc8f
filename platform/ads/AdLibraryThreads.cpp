/*
 * Ties the worker and the main-thread executor to three phases of the World's frame.
 */
#include "platform/ads/AdLibraryThreads.h"

#include "engine/core/World.h"

namespace platform {

AdLibraryThreads::AdLibraryThreads(engine::World& world, const std::string& name) : executor(name), worker(name) {
  // The hooks keep `this`, so the object must stay alive for as long as the World runs them.
  world.AddFrameHook(engine::FramePhase::Input, [this, &world] {
    // The clock is set before the pending actions run.
    worker.SetClock(world.GetTime().unscaledTime);
    executor.RunPending();
  });
  world.AddFrameHook(engine::FramePhase::Animation, [this] { worker.HandOver(); });
  world.AddFrameHook(engine::FramePhase::Draw, [this] { worker.Finish(); });
}

std::uint64_t AdLibraryThreads::Seed(engine::World& world) {
  // 2^53: every double in [0, 1) maps to a distinct whole number.
  return static_cast<std::uint64_t>(world.GetRandom().Value() * 9007199254740992.0);
}

}  // namespace platform
