#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// What a suspended routine waits for. Checked by the scheduler once a frame.
struct RoutineWait {
  enum class Kind { NextFrame, Seconds, UnscaledSeconds, Until, EndOfFrame };
  Kind kind = Kind::NextFrame;
  double until = 0.0;               // deadline in game or real seconds
  std::function<bool()> condition;  // for Until
};

// Awaitables for routines. A routine always yields at least one frame, except
// for a condition that already holds.
struct WaitSeconds { double seconds; };           // game time
struct WaitSecondsUnscaled { double seconds; };   // real time
struct NextFrame {};
struct EndOfFrame {};                              // after drawing, this frame
struct WaitUntil { std::function<bool()> condition; };

// Suspends unless the condition already holds.
struct ConditionAwaiter {
  RoutineWait& wait;
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(std::coroutine_handle<>) {
    wait.kind = RoutineWait::Kind::Until;
    wait.condition = std::move(condition);
  }
  void await_resume() const noexcept {}
};

// Anything with IsDone() (a web request, a load) can be awaited directly.
template <class T>
concept Pending = requires(const T& pending) {
  { pending.IsDone() } -> std::convertible_to<bool>;
};

// A coroutine run by the engine's scheduler on behalf of a component:
//   Routine Blink() { co_await WaitSeconds{0.5}; ... }
// The Routine owns the coroutine frame until Component::StartRoutine takes it.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;
    // Set by the scheduler before each resume; the clock the waits start from.
    double now = 0.0;
    double unscaledNow = 0.0;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(WaitSeconds w);
    std::suspend_always await_transform(WaitSecondsUnscaled w);
    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(EndOfFrame);
    ConditionAwaiter await_transform(WaitUntil w);

    template <Pending T>
    auto await_transform(const T& pending) {
      return await_transform(WaitUntil{[&pending] { return static_cast<bool>(pending.IsDone()); }});
    }
    template <class T>
      requires requires(const T& p) { { p->IsDone() } -> std::convertible_to<bool>; }
    auto await_transform(const T& pending) {
      return await_transform(WaitUntil{[pending] { return static_cast<bool>(pending->IsDone()); }});
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Gives up ownership of the frame (to the scheduler).
  Handle Release() { return std::exchange(handle, {}); }
  explicit operator bool() const { return static_cast<bool>(handle); }

 private:
  explicit Routine(Handle h) : handle(h) {}
  Handle handle;
};

inline ConditionAwaiter Routine::promise_type::await_transform(WaitUntil w) {
  return ConditionAwaiter{wait, std::move(w.condition)};
}

}  // namespace engine
