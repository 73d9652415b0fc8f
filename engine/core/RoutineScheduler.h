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
// running right now defers freeing its frame until it yields; a routine whose
// wait condition throws is logged with its component and ends alone.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& clock) : clock(clock) {}
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Runs the routine up to its first wait and returns its id; 0 when it finished
  // at once, or when the scheduler is closing (the routine is dropped unrun).
  RoutineId Start(Component& owner, Routine routine);
  // Stops the routine with that id; an id that is unknown, finished or 0 stops nothing.
  void Stop(RoutineId id);
  // Stops every routine of `owner`.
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

  void RunReady(bool endOfFrame);
  bool IsReady(std::size_t index, bool endOfFrame);
  // Runs a routine's wait condition; one that throws is logged and ends its routine.
  bool ConditionHolds(std::size_t index);
  // Resumes one slot; false when the routine finished, failed or was stopped.
  bool Resume(std::size_t index);
  // Marks the slot's routine as over; its frame is freed by the next Sweep.
  void End(Slot& slot);
  // Frees the frames of ended routines, once no walk or resume is under way.
  void Sweep();

  const Time& clock;
  std::vector<Slot> slots;
  // Frames on their way out, kept so that freeing them allocates nothing.
  std::vector<Routine::Handle> finished;
  RoutineId nextId = 1;
  // Walks, resumes and sweeps under way; the list is only shortened outside them all.
  int depth = 0;
  bool needsSweep = false;
  bool closing = false;
};

}  // namespace engine
