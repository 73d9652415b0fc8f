/*
 * Records in the promise's `wait` what a suspended coroutine waits for, and destroys the coroutine
 * frame while a Routine still owns it. Timed waits store an absolute deadline, counted from the
 * clock values in the promise: `now` at 10.0 plus 0.5 seconds gives 10.5.
 */
#include "engine/core/Routine.h"

namespace engine {

std::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
  wait.kind = RoutineWait::Kind::Seconds;
  wait.until = now + w.seconds;
  // Releases a condition left by an earlier WaitUntil, with whatever it captured.
  wait.condition = nullptr;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitSecondsUnscaled w) {
  wait.kind = RoutineWait::Kind::UnscaledSeconds;
  wait.until = unscaledNow + w.seconds;
  wait.condition = nullptr;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  wait.kind = RoutineWait::Kind::NextFrame;
  wait.condition = nullptr;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
  wait.kind = RoutineWait::Kind::EndOfFrame;
  wait.condition = nullptr;
  return {};
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle) handle.destroy();
    handle = std::exchange(other.handle, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle) handle.destroy();
}

}  // namespace engine
