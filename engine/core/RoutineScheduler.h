#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"

namespace engine {

class Component;

// Identifies one started routine, for stopping it alone.
using RoutineId = std::uint64_t;

// Runs the routines of every component. A routine resumes in the routine phase
// of the first frame after its suspension whose clock satisfies its wait
// (end-of-frame waits in the end-of-frame phase). Stopping a routine that is
// running right now defers freeing its frame until it yields.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& clock) : clock(clock) {}
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Runs the routine up to its first wait; 0 when it finished at once.
  RoutineId Start(Component& owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(const Component& owner);

  // The routine phase: resumes routines whose waits are over.
  void RunFrame();
  // The end-of-frame phase: resumes routines waiting for the end of the frame.
  void RunEndOfFrame();

  // Routines started and not yet finished or stopped.
  std::size_t Count() const;

 private:
  struct Slot {
    RoutineId id = 0;
    Component* owner = nullptr;
    Routine::Handle handle;
    std::uint64_t suspendedFrame = 0;
    bool stopped = false;
  };

  bool IsReady(const Slot& slot, bool endOfFrame) const;
  // Resumes one slot; false when the routine finished, failed or was stopped.
  bool Resume(std::size_t index);
  void Sweep();
  void Release(Slot& slot);

  const Time& clock;
  std::vector<Slot> slots;
  RoutineId nextId = 1;
  RoutineId running = 0;
  bool needsSweep = false;
};

}  // namespace engine
