/*
 * Runs one sequence that keeps its steps in a vector. Building calls collect steps in the order
 * they are made, and Start sorts them once by start time. Advance then adds the frame's time, lets
 * RunSteps run what has been reached, and starts another pass or calls Finish. User callbacks and
 * track calls go through Guard, so a throw is logged and the update carries on. Since callbacks
 * may kill, pause or complete the sequence from inside a step, its state is checked again after
 * each step that runs.
 */
#include "engine/anim/SequenceState.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace engine {

template <class Action>
bool SequenceState::Guard(std::string_view what, Action&& action) const {
  try {
    action();
    return true;
  } catch (...) {
    std::string origin = "animation ";
    origin += what;
    if (!id.empty()) origin += " of sequence '" + id + "'";
    LogFailure(origin, nullptr, std::current_exception());
    return false;
  }
}

SequenceState::SequenceState(std::uint64_t builtFrame, Ease defaultEase)
    : life(std::make_shared<SequenceState*>(this)), builtFrame(builtFrame), defaultEase(defaultEase) {}

SequenceState::~SequenceState() { *life = nullptr; }

bool SequenceState::CanBuild() const {
  if (!alive) return false;
  if (started) {
    Log::Warning("a sequence that has started takes no new steps" + (id.empty() ? std::string() : " ('" + id + "')"));
    return false;
  }
  return true;
}

void SequenceState::AddStep(double start, double length, Step step) {
  step.start = start;
  lastStart = start;
  // A step that reaches past the end lengthens the pass, one that fits inside does not: with a
  // duration of 3, a step at 2 lasting 4 makes it 6, while a step at 1 lasting 1 leaves it at 3.
  duration = std::max(duration, start + length);
  steps.push_back(std::move(step));
}

void SequenceState::Append(Tween tween) { Insert(duration, std::move(tween)); }

void SequenceState::Join(Tween tween) { Insert(lastStart, std::move(tween)); }

void SequenceState::Insert(double at, Tween tween) {
  if (!CanBuild()) return;
  Step step;
  step.ease = tween.GetEase().value_or(defaultEase);
  const double length = tween.Duration();
  step.tween.emplace(std::move(tween));
  AddStep(std::max(at, 0.0), length, std::move(step));
}

void SequenceState::AppendInterval(double seconds) {
  if (!CanBuild()) return;
  // A wait is time without a step, yet a following Join starts with it: after a tween of 2 s and a
  // wait of 3 s, Join places its tween at 2 and the duration is 5.
  lastStart = duration;
  duration += std::max(seconds, 0.0);
}

void SequenceState::AppendCallback(Delegate<> action) { InsertCallback(duration, std::move(action)); }

void SequenceState::InsertCallback(double at, Delegate<> action) {
  if (!CanBuild()) return;
  Step step;
  step.callback = std::move(action);
  AddStep(std::max(at, 0.0), 0.0, std::move(step));
}

void SequenceState::SetLoops(int count) { loops = count < 0 ? -1 : std::max(count, 1); }

void SequenceState::SetTarget(Object* object) {
  target = Ref<Object>(object);
  hasTarget = object != nullptr;
}

void SequenceState::Pause() {
  if (alive) paused = true;
}

void SequenceState::Start() {
  started = true;
  // Stable, so that steps with the same start run in the order they were added. RunSteps needs the
  // sorting, as it stops at the first step not yet due.
  std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.start < b.start; });
}

void SequenceState::Advance(const Time& clock) {
  if (!alive || paused) return;
  if (!TargetLives()) {
    Drop();
    return;
  }
  double delta = clockKind == AnimationClock::Unscaled ? clock.unscaledDeltaTime : clock.deltaTime;
  if (!started) {
    Start();
    // Its clock starts when it was built: a frame it was built in adds nothing.
    if (clock.frameCount == builtFrame) delta = 0.0;
  }
  elapsed += delta;
  // One turn per pass reached. With a duration of 2, 1.9 elapsed and a delta of 0.3, the first
  // turn runs the steps up to 2.2 and counts the pass; the second runs the new pass up to 0.2.
  for (;;) {
    if (!RunSteps(elapsed, true)) return;
    if (elapsed + kTimeEpsilon < duration) break;
    ++completedLoops;
    if (loops >= 0 && completedLoops >= loops) {
      elapsed = duration;
      Call(onUpdate, "per-update step");
      Finish(true);
      return;
    }
    RestartPass();
    if (duration <= kTimeEpsilon) {
      // A pass of no length runs once per update, not endlessly within one.
      elapsed = 0.0;
      break;
    }
    elapsed -= duration;  // the time beyond the end carries into the next pass
  }
  Call(onUpdate, "per-update step");
}

bool SequenceState::RunSteps(double now, bool stopWhenPaused) {
  // The steps do not change once started, so this walk is safe from the callbacks.
  for (Step& step : steps) {
    if (step.done) continue;
    if (step.start > now + kTimeEpsilon) break;
    if (step.tween) {
      RunTween(step, now);
    } else {
      // Marked before the call: a callback that completes its own sequence walks the steps again
      // from inside, and would otherwise run itself once more.
      step.done = true;
      Call(step.callback, "callback");
    }
    if (!alive || (stopWhenPaused && paused)) return false;
  }
  return true;
}

void SequenceState::RunTween(Step& step, double now) {
  Tween& tween = *step.tween;
  if (!tween.TargetLives()) {
    step.done = true;  // dropped: the target is gone and must not be touched
    return;
  }
  if (!step.begun) {
    step.begun = true;
    // Start values are read in the first pass only, so that later passes replay the same movement
    // instead of starting from where the last one ended.
    if (!step.captured) {
      step.captured = true;
      if (tween.track && !Guard("tween start", [&] { tween.track->Begin(); })) {
        step.done = true;
        return;
      }
    }
  }
  // Tested before the division below: a tween of zero length that has been reached is finished at
  // once and gets 1.0 without dividing by zero.
  const bool finished = now + kTimeEpsilon >= step.start + tween.duration;
  const double t = finished ? 1.0 : Easing::Evaluate(step.ease, (now - step.start) / tween.duration);
  if (tween.track && !Guard("tween", [&] { tween.track->Apply(t); })) {
    step.done = true;
    return;
  }
  if (!finished) return;
  step.done = true;
  Call(tween.onComplete, "tween on-complete");
  if (!step.killNotified) {
    step.killNotified = true;
    Call(tween.onKill, "tween on-kill");
  }
}

void SequenceState::RestartPass() {
  for (Step& step : steps) {
    step.done = false;
    step.begun = false;
  }
}

void SequenceState::Kill() { Finish(false); }

void SequenceState::Complete() {
  if (!alive) return;
  if (!TargetLives()) {
    Drop();
    return;
  }
  if (!started) Start();
  paused = false;
  elapsed = duration;
  // False here means that a callback has already ended the sequence, so its pass is not counted
  // and its end is not reported twice.
  if (!RunSteps(duration, false)) return;
  ++completedLoops;
  Finish(true);
}

void SequenceState::Finish(bool completed) {
  if (!alive) return;
  alive = false;  // first, so that a kill from the callbacks below finds it gone
  if (!TargetLives()) return;
  for (Step& step : steps) {
    if (!step.tween || !step.tween->TargetLives()) continue;
    Tween& tween = *step.tween;
    if (step.begun && !step.done && tween.track) Guard("tween stop", [&] { tween.track->Stop(); });
    if (step.captured && !step.killNotified) {
      step.killNotified = true;
      Call(tween.onKill, "tween on-kill");
    }
  }
  if (completed) Call(onComplete, "on-complete");
  Call(onKill, "on-kill");
}

bool SequenceState::Call(const Delegate<>& action, std::string_view what) const {
  if (!action.IsAlive()) return true;
  // A copy: the callback may replace itself (a new on-kill set from the old one).
  const Delegate<>::Target target = action.GetTarget();
  return Guard(what, target);
}

}  // namespace engine
