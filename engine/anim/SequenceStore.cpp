/*
 * Keeps sequences and steps in pools and refers to them by number. A sequence's steps form a
 * linked list sorted by start, and a step with a track names its place in the pool that its kind
 * selects. Building calls extend the list until the first update; AdvanceStepByStep then moves the
 * time on, has RunSteps run what was reached, and begins another pass or calls Finish. Finish
 * clears the alive flag and runs the closing callbacks but frees nothing: the records stay
 * readable for code still walking them, until Release gives them back.
 */
#include "engine/anim/SequenceStore.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::int32_t kMostLoops = std::numeric_limits<std::int32_t>::max();

// One more pass, counted up to the largest int (a forever loop may get there).
void CountPass(std::int32_t& passes) {
  if (passes < kMostLoops) ++passes;
}

}  // namespace

// Turns a throw from user code into a log entry and a false result. RunTween answers false by
// giving up the step for this pass; the callers of Call ignore it and go on. The tag is looked up
// only after a throw, so the normal path does not touch the cold record.
template <class Action>
bool SequenceStore::Guard(std::uint32_t slot, std::string_view what, Action&& action) {
  try {
    action();
    return true;
  } catch (...) {
    const std::string& id = sequences.ColdOf(slot).id;
    std::string origin = "animation ";
    origin += what;
    if (!id.empty()) origin += " of sequence '" + id + "'";
    LogFailure(origin, nullptr, std::current_exception());
    return false;
  }
}

SequenceStore::SequenceStore() : life(std::make_shared<SequenceStore*>(this)) {}

// Handles share the token, so clearing the pointer inside it makes all of them read as none from
// here on.
SequenceStore::~SequenceStore() { *life = nullptr; }

std::uint32_t SequenceStore::Create(std::uint64_t builtFrame, Ease defaultEase) {
  const std::uint32_t slot = sequences.Take();
  sequences.HotOf(slot).Set(State::kAlive, true);
  Hooks& hooks = sequences.ColdOf(slot);
  hooks.builtFrame = builtFrame;
  // Read by Insert for tweens that name no ease; builtFrame is read by the first update.
  hooks.defaultEase = defaultEase;
  return slot;
}

void SequenceStore::Release(std::uint32_t slot) {
  for (std::uint32_t index = sequences.HotOf(slot).firstStep; index != kNone;) {
    const Step& step = steps.HotOf(index);
    // The link and the track number live in the step, so both are used before the step itself is
    // freed.
    const std::uint32_t next = step.next;
    FreeTrack(step);
    steps.Free(index);
    index = next;
  }
  sequences.Free(slot);
}

bool SequenceStore::CanBuild(std::uint32_t slot) const {
  const State& state = sequences.HotOf(slot);
  if (!state.Has(State::kAlive)) return false;
  // A dead sequence is refused silently above; only one that is alive and already running earns
  // the warning.
  if (state.Has(State::kStarted)) {
    const std::string& id = sequences.ColdOf(slot).id;
    Log::Warning("a sequence that has started takes no new steps" + (id.empty() ? std::string() : " ('" + id + "')"));
    return false;
  }
  return true;
}

void SequenceStore::AddStep(std::uint32_t slot, std::uint32_t index, double start, double length) {
  State& state = sequences.HotOf(slot);
  Hooks& hooks = sequences.ColdOf(slot);
  Step& step = steps.HotOf(index);
  step.start = start;
  hooks.lastStart = start;
  // The pass ends with its latest-ending step, not the one added last: with a duration of 3, a
  // step at 1 lasting 1 leaves 3, and one at 2 lasting 4 makes it 6.
  state.duration = std::max(state.duration, start + length);
  if (state.firstStep == kNone) {
    state.firstStep = hooks.lastStep = index;
    return;
  }
  // Steps go after every step that starts no later, so that the time line keeps the
  // order they were added in among steps of the same start.
  if (steps.HotOf(hooks.lastStep).start <= start) {
    steps.HotOf(hooks.lastStep).next = index;
    hooks.lastStep = index;
    return;
  }
  // Walks to the first step that starts later. With starts 0, 2 and 5, a new step at 2 passes 0
  // and the old 2 and is linked in front of 5. The last step starts later than the new one here,
  // so lastStep stays right.
  std::uint32_t before = kNone;
  std::uint32_t after = state.firstStep;
  while (after != kNone && steps.HotOf(after).start <= start) {
    before = after;
    after = steps.HotOf(after).next;
  }
  step.next = after;
  (before == kNone ? state.firstStep : steps.HotOf(before).next) = index;
}

// Moves the track into the pool for its type and records kind and number in the step; the two must
// agree, since later calls pick the pool by kind alone. Transform and shake tracks share one pool
// and one kind, so StopTrack has to ask the stored variant which it holds. A tween without a track
// still takes up its time and runs its callbacks.
void SequenceStore::PlaceTrack(Tween::Track&& track, Step& step) {
  if (auto* floats = std::get_if<FloatTrack>(&track)) {
    step.kind = StepKind::FloatTween;
    step.track = floatTracks.Take();
    floatTracks.HotOf(step.track) = std::move(*floats);
  } else if (auto* transform = std::get_if<TransformTrack>(&track)) {
    step.kind = StepKind::TransformTween;
    step.track = transformTracks.Take();
    transformTracks.HotOf(step.track) = std::move(*transform);
  } else if (auto* shake = std::get_if<ShakeTrack>(&track)) {
    step.kind = StepKind::TransformTween;
    step.track = transformTracks.Take();
    transformTracks.HotOf(step.track) = std::move(*shake);
  } else if (auto* custom = std::get_if<std::unique_ptr<TweenTrack>>(&track)) {
    step.kind = StepKind::CustomTween;
    step.track = customTracks.Take();
    customTracks.HotOf(step.track) = std::move(*custom);
  } else {
    step.kind = StepKind::Tween;
  }
}

void SequenceStore::FreeTrack(const Step& step) {
  switch (step.kind) {
    case StepKind::FloatTween: floatTracks.Free(step.track); return;
    case StepKind::TransformTween: transformTracks.Free(step.track); return;
    case StepKind::CustomTween: customTracks.Free(step.track); return;
    case StepKind::Callback:
    case StepKind::Tween: return;
  }
}

void SequenceStore::Insert(std::uint32_t slot, double at, Tween&& tween) {
  if (!CanBuild(slot)) return;
  const std::uint32_t index = steps.Take();
  Step& step = steps.HotOf(index);
  StepHooks& hooks = steps.ColdOf(index);
  PlaceTrack(std::move(tween.track), step);
  step.length = tween.duration;
  // The ease is settled here, so the running step does not need the sequence's default again.
  step.ease = tween.ease.value_or(sequences.ColdOf(slot).defaultEase);
  // Noted in the hot record so that RunTween can finish a tween without callbacks and leave its
  // cold record alone.
  step.hasTarget = tween.hasTarget;
  // The hooks of a taken slot are empty already: only what is there moves.
  step.hasEndCallbacks = static_cast<bool>(tween.onComplete) || static_cast<bool>(tween.onKill);
  if (tween.hasTarget) hooks.target = std::move(tween.target);
  if (tween.onComplete) hooks.onComplete = std::move(tween.onComplete);
  if (tween.onKill) hooks.onKill = std::move(tween.onKill);
  // A negative time is moved to the start: -1 becomes 0.
  AddStep(slot, index, std::max(at, 0.0), tween.duration);
}

void SequenceStore::AppendInterval(std::uint32_t slot, double seconds) {
  if (!CanBuild(slot)) return;
  State& state = sequences.HotOf(slot);
  // The wait adds no step but counts as the last start: after a tween of 2 s and a wait of 3 s,
  // lastStart is 2 and the duration 5.
  sequences.ColdOf(slot).lastStart = state.duration;
  state.duration += std::max(seconds, 0.0);
}

void SequenceStore::InsertCallback(std::uint32_t slot, double at, Delegate<> action) {
  if (!CanBuild(slot)) return;
  const std::uint32_t index = steps.Take();
  steps.HotOf(index).kind = StepKind::Callback;
  steps.ColdOf(index).callback = std::move(action);
  AddStep(slot, index, std::max(at, 0.0), 0.0);
}

void SequenceStore::SetLoops(std::uint32_t slot, int count) {
  // Any negative count becomes -1, which the end-of-pass test reads as no limit; 0 becomes 1, so
  // one pass is run at least.
  sequences.ColdOf(slot).loops = count < 0 ? -1 : std::max(count, 1);
}

void SequenceStore::SetTarget(std::uint32_t slot, Object* object) {
  State& state = sequences.HotOf(slot);
  // Clearing a target that was never set leaves the cold record untouched; one that was set is
  // overwritten with null.
  if (object || state.Has(State::kHasTarget)) sequences.ColdOf(slot).target = Ref<Object>(object);
  state.Set(State::kHasTarget, object != nullptr);
}

void SequenceStore::SetOnUpdate(std::uint32_t slot, Delegate<> action) {
  // The flag mirrors whether a callback is present, so both must change together: the update looks
  // only at the flag before it reaches for the hook.
  sequences.HotOf(slot).Set(State::kHasOnUpdate, static_cast<bool>(action));
  sequences.ColdOf(slot).onUpdate = std::move(action);
}

void SequenceStore::Pause(std::uint32_t slot) {
  State& state = sequences.HotOf(slot);
  if (state.Has(State::kAlive)) state.Set(State::kPaused, true);
}

// One update of a sequence; the result tells whether it is still alive afterwards, so a paused one
// answers true and one that was dropped, killed or finished answers false.
bool SequenceStore::AdvanceStepByStep(std::uint32_t slot, State& state, const Time& clock) {
  // The records stay in place while the steps run: the pools never move what they
  // hold, and nothing is freed before the update ends.
  if (!state.Has(State::kAlive) || state.Has(State::kPaused)) return state.Has(State::kAlive);
  if (!TargetLives(slot)) {
    state.Set(State::kAlive, false);  // dropped: its steps would touch the destroyed target
    return false;
  }
  Hooks& hooks = sequences.ColdOf(slot);
  double delta = DeltaOf(state, clock);
  if (!state.Has(State::kStarted)) {
    state.Set(State::kStarted, true);
    // Set only now, because building could still put a step in front of the first one.
    hooks.firstPending = state.firstStep;
    NoteShape(state);
    // Its clock starts when it was built: a frame it was built in adds nothing.
    if (clock.frameCount == hooks.builtFrame) delta = 0.0;
  }
  state.elapsed += delta;
  for (;;) {
    // A pause or kill from a step leaves at once, without the per-update step. The elapsed time is
    // kept, so after a pause the steps already reached but not yet run follow in the first update
    // after Resume.
    if (!RunSteps(slot, state.elapsed, true)) {
      NoteTweening(state);
      return state.Has(State::kAlive);
    }
    if (state.elapsed + kTimeEpsilon < state.duration) break;
    CountPass(hooks.completedLoops);
    // With loops at -1 this is never met and the passes go on; with 3 it is met when the third
    // pass has been counted.
    if (hooks.loops >= 0 && hooks.completedLoops >= hooks.loops) {
      state.elapsed = state.duration;
      if (state.Has(State::kHasOnUpdate)) Call(slot, hooks.onUpdate, "per-update step");
      Finish(slot, true);
      return false;
    }
    RestartPass(slot);
    if (state.duration <= kTimeEpsilon) {
      // A pass of no length runs once per update, not endlessly within one.
      state.elapsed = 0.0;
      break;
    }
    state.elapsed -= state.duration;  // the time beyond the end carries into the next pass
    SkipWholePasses(state, hooks);
  }
  NoteTweening(state);
  if (state.Has(State::kHasOnUpdate)) Call(slot, hooks.onUpdate, "per-update step");
  return state.Has(State::kAlive);
}

// Recognises a sequence that is just one float tween filling the whole pass, where elapsed over
// duration is also the tween's progress. A tween of 2 s followed by a wait of 1 s fails the test,
// as the lengths are 2 and 3. Track address and ease are copied into the hot record; the address
// stays good because the pool does not move its entries.
void SequenceStore::NoteShape(State& state) {
  if (state.firstStep == kNone) return;
  const Step& step = steps.HotOf(state.firstStep);
  const bool one = step.next == kNone && step.kind == StepKind::FloatTween && !step.hasTarget && step.start == 0.0 &&
                   step.length == state.duration && state.duration > 0.0;
  if (!one) return;
  state.Set(State::kOneTween, true);
  state.oneTrack = &floatTracks.HotOf(step.track);
  state.ease = step.ease;
}

void SequenceStore::NoteTweening(State& state) {
  if (!state.Has(State::kOneTween)) return;
  const Step& step = steps.HotOf(state.firstStep);
  // True only between the tween's first run and its end, so it has to be worked out again after
  // steps have run or a pass has restarted.
  state.Set(State::kTweening, step.begun && !step.done);
}

// To be called from inside a catch block, since it logs the exception being handled at that
// moment. It then gives up the tween for this pass as RunTween does after a throw, while the
// sequence itself goes on.
void SequenceStore::SteadyTweenFailed(std::uint32_t slot, State& state) {
  std::string origin = "animation tween";
  if (const std::string& id = sequences.ColdOf(slot).id; !id.empty()) origin += " of sequence '" + id + "'";
  LogFailure(origin, nullptr, std::current_exception());
  steps.HotOf(state.firstStep).done = true;
  state.Set(State::kTweening, false);
}

// Keeps a very long frame from running pass after pass. With a duration of 2 and 7 s left over,
// three passes are counted without running their steps and 1 s remains. The caller has already
// ruled out a duration near zero, which is the divisor here.
void SequenceStore::SkipWholePasses(State& state, Hooks& hooks) {
  if (state.elapsed + kTimeEpsilon < state.duration) return;
  double passes = std::floor((state.elapsed + kTimeEpsilon) / state.duration);
  // The last pass is left out so that its steps and ending really run: with 3 loops and 1
  // completed, at most one pass is skipped, and 7 s becomes 5 s for the final one.
  if (hooks.loops >= 0) passes = std::min(passes, static_cast<double>(hooks.loops - hooks.completedLoops - 1));
  if (passes < 1.0) return;
  // Limited while still a double, because converting a value beyond the integer's range would be
  // undefined.
  const double counted = std::min(static_cast<double>(hooks.completedLoops) + passes, static_cast<double>(kMostLoops));
  hooks.completedLoops = static_cast<std::int32_t>(counted);
  // An elapsed time just short of a pass end may be counted as that pass, which would leave a tiny
  // negative rest; it becomes 0.
  state.elapsed = std::max(state.elapsed - passes * state.duration, 0.0);
}

bool SequenceStore::RunSteps(std::uint32_t slot, double now, bool stopWhenPaused) {
  // The steps do not change once started, so this walk is safe from the callbacks. It
  // starts at the first step of the pass not yet done, and moves that mark on past the
  // steps it finds done, so a long sequence does not walk its past on every update.
  const State& state = sequences.HotOf(slot);
  Hooks& hooks = sequences.ColdOf(slot);
  bool doneSoFar = true;
  for (std::uint32_t index = hooks.firstPending; index != kNone;) {
    Step& step = steps.HotOf(index);
    const std::uint32_t next = step.next;
    if (!step.done) {
      // The list is sorted by start, so nothing behind this step is due either.
      if (step.start > now + kTimeEpsilon) break;
      if (step.kind == StepKind::Callback) {
        // Marked before the call: a callback that completes its own sequence enters this walk
        // again and must not find itself still pending.
        step.done = true;
        Call(slot, steps.ColdOf(index).callback, "callback");
      } else {
        RunTween(slot, index, step, now);
      }
      if (!state.Has(State::kAlive) || (stopWhenPaused && state.Has(State::kPaused))) return false;
    }
    // The mark stops at the first unfinished step. With a tween from 0 to 5 and a callback at 1,
    // it stays on the tween after the callback has run, and the callback is passed over by its
    // done flag.
    doneSoFar = doneSoFar && step.done;
    if (doneSoFar) hooks.firstPending = next;
    index = next;
  }
  return true;
}

void SequenceStore::RunTween(std::uint32_t slot, std::uint32_t index, Step& step, double now) {
  if (!StepTargetLives(index, step)) {
    step.done = true;  // dropped: the target is gone and must not be touched
    return;
  }
  if (!step.begun) {
    step.begun = true;
    // Start values are taken once, in the first pass; later passes set begun again but replay from
    // the same values.
    if (!step.captured) {
      step.captured = true;
      if (!Guard(slot, "tween start", [&] { BeginTrack(step); })) {
        step.done = true;
        return;
      }
    }
  }
  // Decided before the division: a tween of zero length is finished as soon as it is reached and
  // gets exactly 1.0. Otherwise, with start 1, length 2 and now 2, the progress is 0.5 before
  // easing.
  const bool finished = now + kTimeEpsilon >= step.start + step.length;
  const double t = finished ? 1.0 : Easing::Evaluate(step.ease, (now - step.start) / step.length);
  if (!Guard(slot, "tween", [&] { ApplyTrack(step, t); })) {
    step.done = true;
    return;
  }
  if (!finished) return;
  step.done = true;
  if (!step.hasEndCallbacks) {
    // Nothing to notify, so Finish need not look for an on-kill either.
    step.killNotified = true;
    return;
  }
  const StepHooks& hooks = steps.ColdOf(index);
  Call(slot, hooks.onComplete, "tween on-complete");
  // The on-complete above may have killed the sequence, in which case Finish has already run this
  // on-kill. In a looping sequence the flag also keeps it to the first pass that finishes the
  // tween.
  if (!step.killNotified) {
    step.killNotified = true;
    Call(slot, hooks.onKill, "tween on-kill");
  }
}

void SequenceStore::BeginTrack(const Step& step) {
  switch (step.kind) {
    case StepKind::FloatTween: floatTracks.HotOf(step.track).Begin(); return;
    case StepKind::TransformTween:
      std::visit([](auto& track) { track.Begin(); }, transformTracks.HotOf(step.track));
      return;
    case StepKind::CustomTween: customTracks.HotOf(step.track)->Begin(); return;
    case StepKind::Callback:
    case StepKind::Tween: return;
  }
}

void SequenceStore::ApplyTrack(const Step& step, double t) {
  switch (step.kind) {
    case StepKind::FloatTween: floatTracks.HotOf(step.track).Apply(t); return;
    case StepKind::TransformTween:
      std::visit([t](auto& track) { track.Apply(t); }, transformTracks.HotOf(step.track));
      return;
    case StepKind::CustomTween: customTracks.HotOf(step.track)->Apply(t); return;
    case StepKind::Callback:
    case StepKind::Tween: return;
  }
}

// Only shakes and custom tracks have something to do when cut short; a plain transform track is
// left as it stands, like the floats.
void SequenceStore::StopTrack(const Step& step) {
  switch (step.kind) {
    case StepKind::TransformTween:
      if (auto* shake = std::get_if<ShakeTrack>(&transformTracks.HotOf(step.track))) shake->Stop();
      return;
    case StepKind::CustomTween: customTracks.HotOf(step.track)->Stop(); return;
    case StepKind::FloatTween:
    case StepKind::Callback:
    case StepKind::Tween: return;  // values stay where they stood
  }
}

// Clears only what belongs to a pass. The captured and killNotified flags stay set, so start
// values are not read again and a tween's on-kill does not repeat.
void SequenceStore::RestartPass(std::uint32_t slot) {
  sequences.ColdOf(slot).firstPending = sequences.HotOf(slot).firstStep;
  for (std::uint32_t index = sequences.HotOf(slot).firstStep; index != kNone; index = steps.HotOf(index).next) {
    Step& step = steps.HotOf(index);
    step.done = false;
    step.begun = false;
  }
}

void SequenceStore::Complete(std::uint32_t slot) {
  State& state = sequences.HotOf(slot);
  if (!state.Has(State::kAlive)) return;
  if (!TargetLives(slot)) {
    state.Set(State::kAlive, false);
    return;
  }
  if (!state.Has(State::kStarted)) {
    state.Set(State::kStarted, true);
    sequences.ColdOf(slot).firstPending = state.firstStep;
  }
  // A paused sequence can be completed too, and a pause made by a callback on the way does not
  // stop the walk below.
  state.Set(State::kPaused, false);
  state.elapsed = state.duration;
  // False means that a callback has ended the sequence meanwhile, so Finish has run and the pass
  // must not be counted. Steps already done in this pass are not repeated, and remaining loops are
  // not run, even for an endless sequence.
  if (!RunSteps(slot, state.duration, false)) return;
  CountPass(sequences.ColdOf(slot).completedLoops);
  Finish(slot, true);
}

void SequenceStore::Finish(std::uint32_t slot, bool completed) {
  State& state = sequences.HotOf(slot);
  if (!state.Has(State::kAlive)) return;
  state.Set(State::kAlive, false);  // first, so that a kill from the callbacks below finds it gone
  // With the sequence's own target gone, neither the tweens' nor the sequence's closing callbacks
  // run.
  if (!TargetLives(slot)) return;
  for (std::uint32_t index = state.firstStep; index != kNone; index = steps.HotOf(index).next) {
    Step& step = steps.HotOf(index);
    if (step.kind == StepKind::Callback || !StepTargetLives(index, step)) continue;
    // Applies to tweens cut off midway. One that was never reached has not captured anything, so
    // it gets neither a stop nor an on-kill.
    if (step.begun && !step.done) Guard(slot, "tween stop", [&] { StopTrack(step); });
    if (step.captured && !step.killNotified) {
      step.killNotified = true;
      Call(slot, steps.ColdOf(index).onKill, "tween on-kill");
    }
  }
  const Hooks& hooks = sequences.ColdOf(slot);
  if (completed) Call(slot, hooks.onComplete, "on-complete");
  Call(slot, hooks.onKill, "on-kill");
}

bool SequenceStore::Call(std::uint32_t slot, const Delegate<>& action, std::string_view what) {
  // Passing over a callback whose owner is gone counts as success; false is given only when the
  // callback threw.
  if (!action.IsAlive()) return true;
  // A copy: the callback may replace itself (a new on-kill set from the old one).
  const Delegate<>::Target target = action.GetTarget();
  return Guard(slot, what, target);
}

}  // namespace engine
