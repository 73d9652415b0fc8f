#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Guard.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
  for (Slot& slot : slots) Release(slot);
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
  Routine::Handle handle = routine.Release();
  if (!handle) return 0;
  slots.push_back({nextId++, &owner, handle, clock.frameCount, false});
  ++owner.routineCount;
  return Resume(slots.size() - 1) ? slots.back().id : 0;
}

void RoutineScheduler::Stop(RoutineId id) {
  for (Slot& slot : slots) {
    if (slot.id == id && !slot.stopped) {
      slot.stopped = true;
      needsSweep = true;
      if (slot.owner) --slot.owner->routineCount;
      slot.owner = nullptr;
    }
  }
  if (running == 0) Sweep();
}

void RoutineScheduler::StopAll(const Component& owner) {
  if (owner.routineCount == 0) return;
  for (Slot& slot : slots) {
    if (slot.owner == &owner && !slot.stopped) {
      slot.stopped = true;
      slot.owner = nullptr;
    }
  }
  const_cast<Component&>(owner).routineCount = 0;
  needsSweep = true;
  if (running == 0) Sweep();
}

void RoutineScheduler::RunFrame() {
  // Routines started during this pass were suspended this frame and are not ready.
  const std::size_t count = slots.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!slots[i].stopped && IsReady(slots[i], false)) Resume(i);
  }
  Sweep();
}

void RoutineScheduler::RunEndOfFrame() {
  const std::size_t count = slots.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!slots[i].stopped && IsReady(slots[i], true)) Resume(i);
  }
  Sweep();
}

std::size_t RoutineScheduler::Count() const {
  return static_cast<std::size_t>(
      std::count_if(slots.begin(), slots.end(), [](const Slot& s) { return !s.stopped; }));
}

bool RoutineScheduler::IsReady(const Slot& slot, bool endOfFrame) const {
  const RoutineWait& wait = slot.handle.promise().wait;
  if (endOfFrame) return wait.kind == RoutineWait::Kind::EndOfFrame;
  if (clock.frameCount <= slot.suspendedFrame) return false;
  switch (wait.kind) {
    case RoutineWait::Kind::NextFrame: return true;
    case RoutineWait::Kind::Seconds: return clock.time + kTimeEpsilon >= wait.until;
    case RoutineWait::Kind::UnscaledSeconds: return clock.unscaledTime + kTimeEpsilon >= wait.until;
    case RoutineWait::Kind::Until: return wait.condition && wait.condition();
    case RoutineWait::Kind::EndOfFrame: return false;
  }
  return false;
}

bool RoutineScheduler::Resume(std::size_t index) {
  Routine::Handle handle = slots[index].handle;
  const RoutineId id = slots[index].id;
  Component* owner = slots[index].owner;
  auto& promise = handle.promise();
  promise.now = clock.time;
  promise.unscaledNow = clock.unscaledTime;
  const RoutineId outer = running;
  running = id;
  handle.resume();
  running = outer;
  // The vector may have grown while the routine ran; look the slot up again.
  Slot& slot = slots[index];
  slot.suspendedFrame = clock.frameCount;
  if (promise.error) {
    LogFailure("routine", owner, promise.error);
    promise.error = nullptr;
  } else if (!handle.done()) {
    return !slot.stopped;
  }
  if (!slot.stopped) {
    slot.stopped = true;
    if (slot.owner) --slot.owner->routineCount;
    slot.owner = nullptr;
  }
  needsSweep = true;
  return false;
}

void RoutineScheduler::Sweep() {
  if (!needsSweep || running != 0) return;
  needsSweep = false;
  for (Slot& slot : slots) {
    if (slot.stopped) Release(slot);
  }
  std::erase_if(slots, [](const Slot& s) { return !s.handle; });
}

void RoutineScheduler::Release(Slot& slot) {
  if (slot.handle) slot.handle.destroy();
  slot.handle = {};
}

}  // namespace engine
