#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Guard.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
  closing = true;
  ++depth;
  // Freeing a frame runs the destructors of its locals; they find a closed scheduler.
  while (!slots.empty()) {
    for (const Slot& slot : slots) finished.push_back(slot.handle);
    slots.clear();
    for (Routine::Handle handle : finished) handle.destroy();
    finished.clear();
  }
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
  if (closing) return 0;
  Routine::Handle handle = routine.Release();
  if (!handle) return 0;
  // Taken now: the routine may start others before its first wait.
  const RoutineId id = nextId++;
  slots.push_back({id, &owner, handle, clock.frameCount, false});
  ++owner.routineCount;
  const bool goesOn = Resume(slots.size() - 1);
  Sweep();
  return goesOn ? id : 0;
}

void RoutineScheduler::Stop(RoutineId id) {
  if (id == 0) return;
  const auto found = std::find_if(slots.begin(), slots.end(), [id](const Slot& s) { return s.id == id; });
  if (found == slots.end() || found->stopped) return;
  End(*found);
  Sweep();
}

void RoutineScheduler::StopAll(const Component& owner) {
  if (owner.routineCount == 0) return;
  for (Slot& slot : slots) {
    if (slot.owner == &owner) End(slot);
  }
  Sweep();
}

void RoutineScheduler::RunFrame() { RunReady(false); }

void RoutineScheduler::RunEndOfFrame() { RunReady(true); }

std::size_t RoutineScheduler::Count() const {
  return static_cast<std::size_t>(
      std::count_if(slots.begin(), slots.end(), [](const Slot& s) { return !s.stopped; }));
}

void RoutineScheduler::RunReady(bool endOfFrame) {
  ++depth;
  // Routines started during this pass were suspended this frame and are not ready;
  // nothing leaves the list before the pass ends, so the indices hold.
  const std::size_t count = slots.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (!slots[i].stopped && IsReady(i, endOfFrame)) Resume(i);
  }
  --depth;
  Sweep();
}

bool RoutineScheduler::IsReady(std::size_t index, bool endOfFrame) {
  const Slot& slot = slots[index];
  const RoutineWait& wait = slot.handle.promise().wait;
  if (endOfFrame) return wait.kind == RoutineWait::Kind::EndOfFrame;
  if (clock.frameCount <= slot.suspendedFrame) return false;
  switch (wait.kind) {
    case RoutineWait::Kind::NextFrame: return true;
    case RoutineWait::Kind::Seconds: return clock.time + kTimeEpsilon >= wait.until;
    case RoutineWait::Kind::UnscaledSeconds: return clock.unscaledTime + kTimeEpsilon >= wait.until;
    case RoutineWait::Kind::Until: return ConditionHolds(index);
    case RoutineWait::Kind::EndOfFrame: return false;
  }
  return false;
}

bool RoutineScheduler::ConditionHolds(std::size_t index) {
  // The wait lives in the coroutine frame, which stays put while the condition runs.
  const RoutineWait& wait = slots[index].handle.promise().wait;
  if (!wait.condition) return false;
  try {
    return wait.condition();
  } catch (...) {
    LogFailure("wait condition", slots[index].owner, std::current_exception());
    End(slots[index]);
    return false;
  }
}

bool RoutineScheduler::Resume(std::size_t index) {
  Routine::Handle handle = slots[index].handle;
  Component* owner = slots[index].owner;
  auto& promise = handle.promise();
  promise.now = clock.time;
  promise.unscaledNow = clock.unscaledTime;
  ++depth;
  handle.resume();
  // The list may have grown while the routine ran: the slot is found by index each time.
  slots[index].suspendedFrame = clock.frameCount;
  bool goesOn = !handle.done() && !slots[index].stopped;
  if (promise.error) {
    goesOn = false;
    LogFailure("routine", owner, std::exchange(promise.error, nullptr));
  }
  if (!goesOn) End(slots[index]);
  --depth;
  return goesOn;
}

void RoutineScheduler::End(Slot& slot) {
  needsSweep = true;
  if (slot.stopped) return;
  slot.stopped = true;
  if (slot.owner) --slot.owner->routineCount;
  slot.owner = nullptr;
}

void RoutineScheduler::Sweep() {
  if (!needsSweep || depth > 0) return;
  ++depth;
  while (needsSweep) {
    needsSweep = false;
    // Out of the list before they are freed: the destructors of a frame's locals may
    // start or stop routines, and stops made meanwhile wait for the next round.
    for (const Slot& slot : slots) {
      if (slot.stopped) finished.push_back(slot.handle);
    }
    std::erase_if(slots, [](const Slot& s) { return s.stopped; });
    for (Routine::Handle handle : finished) handle.destroy();
    finished.clear();
  }
  --depth;
}

}  // namespace engine
