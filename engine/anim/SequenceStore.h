#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "engine/anim/AnimationClock.h"
#include "engine/anim/Easing.h"
#include "engine/anim/FloatTrack.h"
#include "engine/anim/ShakeTrack.h"
#include "engine/anim/SlotPool.h"
#include "engine/anim/TransformTrack.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenTrack.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace engine {

// The sequences of an animation system and everything they hold, by value in pools:
// the sequences, their steps, and the tracks of their tweens in one pool per kind
// (floats, transforms, the caller's own). Each record keeps the fields every update
// reads apart from the rest (tags, callbacks, targets), so that an update walks a few
// dense arrays. A sequence is named by its slot; Sequence handles add the slot's
// generation, so a handle never reaches a later sequence in the same slot.
//
// Time: a sequence's clock starts at the game time of the frame it was built in; its
// first update (the next animation update) runs the steps at time 0. A step at time T
// runs in the first update whose time has reached T within kTimeEpsilon, so sums of
// fixed steps land on the expected frame. A looping sequence goes on from time 0 at
// each pass; a frame that covers more than the rest of the pass under way runs that
// rest and the pass in which the frame ends, and counts the whole passes between
// without running them, so one long frame costs the same as a short one.
//
// Ending: on-kill runs exactly once, after on-complete when the sequence comes to its
// end, alone when it is killed. When a target set with SetTarget has been destroyed,
// the sequence is dropped without running anything, since its callbacks would touch
// that target. Each callback names its own owner too, and one whose owner is gone is
// passed over while the sequence goes on. An ended sequence keeps its slot until
// Release; a record is never freed while one of its steps may be running.
class SequenceStore {
 public:
  SequenceStore();
  SequenceStore(const SequenceStore&) = delete;
  SequenceStore& operator=(const SequenceStore&) = delete;
  // Frees every record without running anything; handles read as none from then on.
  ~SequenceStore();

  // Shared with every handle; points to null once the store is gone.
  const std::shared_ptr<SequenceStore*>& LifeToken() const { return life; }

  // Slots -------------------------------------------------------------------------
  // A new sequence built in frame `builtFrame`; tweens naming no easing take `defaultEase`.
  std::uint32_t Create(std::uint64_t builtFrame, Ease defaultEase);
  // The slot holds a sequence that has not ended.
  bool IsAlive(std::uint32_t slot) const { return sequences.HotOf(slot).Has(State::kAlive); }
  // The same for a handle's slot and generation: false once that sequence has ended or
  // its slot holds another.
  bool IsAlive(std::uint32_t slot, std::uint32_t generation) const {
    return sequences.Contains(slot) && sequences.Generation(slot) == generation && IsAlive(slot);
  }
  // The generation of a slot, which its next sequence's handles carry.
  std::uint32_t Generation(std::uint32_t slot) const { return sequences.Generation(slot); }
  // Frees an ended sequence with its steps and their tracks (the destructors of what
  // the callbacks captured may build new sequences).
  void Release(std::uint32_t slot);

  // Building, refused with a warning once the sequence has started -------------------
  // At `at` seconds from the start.
  void Insert(std::uint32_t slot, double at, Tween&& tween);
  // At the end of the time line.
  void Append(std::uint32_t slot, Tween&& tween) { Insert(slot, sequences.HotOf(slot).duration, std::move(tween)); }
  // At the start of the step added last, beside it.
  void Join(std::uint32_t slot, Tween&& tween) { Insert(slot, sequences.ColdOf(slot).lastStart, std::move(tween)); }
  // A wait at the end of the time line.
  void AppendInterval(std::uint32_t slot, double seconds);
  // A callback at `at` seconds from the start.
  void InsertCallback(std::uint32_t slot, double at, Delegate<> action);
  // A callback at the end of the time line.
  void AppendCallback(std::uint32_t slot, Delegate<> action) {
    InsertCallback(slot, sequences.HotOf(slot).duration, std::move(action));
  }

  // Settings ----------------------------------------------------------------------
  // Passes over the time line: a count (0 counts as 1), or any negative for ever.
  void SetLoops(std::uint32_t slot, int count);
  // The text tag the system's tag operations match.
  void SetId(std::uint32_t slot, std::string value) { sequences.ColdOf(slot).id = std::move(value); }
  // Game time (the default) or unscaled real time.
  void SetClock(std::uint32_t slot, AnimationClock value) { sequences.HotOf(slot).clock = value; }
  // Ties the sequence to an object: once it is destroyed the sequence is dropped.
  void SetTarget(std::uint32_t slot, Object* object);
  // After the steps of every update while playing, also on the last one.
  void SetOnUpdate(std::uint32_t slot, Delegate<> action);
  // When the last pass ends.
  void SetOnComplete(std::uint32_t slot, Delegate<> action) { sequences.ColdOf(slot).onComplete = std::move(action); }
  // Exactly once, when killed or after on-complete.
  void SetOnKill(std::uint32_t slot, Delegate<> action) { sequences.ColdOf(slot).onKill = std::move(action); }

  // State -------------------------------------------------------------------------
  // Held by Pause until Resume.
  bool IsPaused(std::uint32_t slot) const { return sequences.HotOf(slot).Has(State::kPaused); }
  // The text tag, empty for none.
  const std::string& Id(std::uint32_t slot) const { return sequences.ColdOf(slot).id; }
  // Length of one pass.
  double Duration(std::uint32_t slot) const { return sequences.HotOf(slot).duration; }
  // Time into the current pass.
  double Elapsed(std::uint32_t slot) const { return sequences.HotOf(slot).elapsed; }
  // Passes run to their end so far (counted up to the largest int).
  int CompletedLoops(std::uint32_t slot) const { return sequences.ColdOf(slot).completedLoops; }

  // Control -------------------------------------------------------------------------
  // One animation update: advances by the frame's time on its clock, runs the steps
  // reached, then the per-update step; ends the sequence after its last pass. True
  // while the sequence has not ended.
  bool Advance(std::uint32_t slot, const Time& clock) {
    State& state = sequences.HotOf(slot);
    if (state.IsSteady()) {
      // The common case, kept short: a lone tween between its start and its end.
      const double elapsed = state.elapsed + DeltaOf(state, clock);
      if (elapsed + kTimeEpsilon < state.duration) {
        state.elapsed = elapsed;
        // Between 0 (it has begun) and 1 (the pass has not ended).
        ApplySteady(slot, state, Easing::Curve(state.ease, elapsed / state.duration));
        return true;
      }
    }
    return AdvanceStepByStep(slot, state, clock);
  }
  // A paused sequence does not advance and its per-update step does not run.
  void Pause(std::uint32_t slot);
  // Goes on from where it stood.
  void Resume(std::uint32_t slot) { sequences.HotOf(slot).Set(State::kPaused, false); }
  // Ends it without completing: on-kill runs.
  void Kill(std::uint32_t slot) { Finish(slot, false); }
  // Ends it without running anything more.
  void Drop(std::uint32_t slot) { sequences.HotOf(slot).Set(State::kAlive, false); }
  // Runs the rest of the current pass at once (tweens to their end values, callbacks
  // not yet run, in order), then on-complete and on-kill.
  void Complete(std::uint32_t slot);

 private:
  static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

  // What a step is.
  enum class StepKind : std::uint8_t { Callback, Tween, FloatTween, TransformTween, CustomTween };

  // A step, the part every update reads. Steps of a sequence are linked in the order of
  // their start times (steps of the same start in the order they were added).
  struct Step {
    double start = 0.0;
    double length = 0.0;          // a tween's duration
    std::uint32_t next = kNone;   // the next step on the time line
    std::uint32_t track = kNone;  // a tween's track, in the pool of its kind
    StepKind kind = StepKind::Callback;
    Ease ease = Ease::Linear;
    bool done = false;          // this pass
    bool begun = false;         // this pass
    bool captured = false;      // start values taken (first pass)
    bool killNotified = false;  // the tween's on-kill has run
    bool hasTarget = false;     // the tween watches an object
    bool hasEndCallbacks = false;
  };
  // A step, the rest; what a running tween checks on every update first.
  struct StepHooks {
    Ref<Object> target;     // a tween's
    Delegate<> callback;    // a callback step's
    Delegate<> onComplete;  // a tween's
    Delegate<> onKill;
  };
  // A sequence, the part every update reads.
  struct State {
    enum Flag : std::uint8_t {
      kAlive = 1 << 0,
      kPaused = 1 << 1,
      kStarted = 1 << 2,
      kHasTarget = 1 << 3,    // SetTarget named an object
      kHasOnUpdate = 1 << 4,  // a per-update step is set
      kOneTween = 1 << 5,     // its one step is a float tween over the whole pass, without a target
      kTweening = 1 << 6,     // that tween has begun this pass and not ended
    };
    static constexpr std::uint8_t kSteadyMask = kAlive | kPaused | kHasTarget | kHasOnUpdate | kOneTween | kTweening;
    static constexpr std::uint8_t kSteady = kAlive | kOneTween | kTweening;

    bool Has(Flag flag) const { return (flags & flag) != 0; }
    void Set(Flag flag, bool on) { flags = static_cast<std::uint8_t>(on ? flags | flag : flags & ~flag); }
    // Its one tween runs on with nothing else to look at until the pass ends.
    bool IsSteady() const { return (flags & kSteadyMask) == kSteady; }

    double elapsed = 0.0;
    double duration = 0.0;
    FloatTrack* oneTrack = nullptr;  // the one tween's (kOneTween); pooled records stay put
    std::uint32_t firstStep = kNone;
    Ease ease = Ease::Linear;        // the one tween's
    AnimationClock clock = AnimationClock::Game;
    std::uint8_t flags = 0;
  };
  // A sequence, the rest; what a full update reads comes first.
  struct Hooks {
    Ref<Object> target;
    std::uint32_t firstPending = kNone;  // no step before it is left to run in this pass
    std::int32_t loops = 1;
    std::int32_t completedLoops = 0;
    std::uint32_t lastStep = kNone;  // the last step on the time line
    std::uint64_t builtFrame = 0;
    double lastStart = 0.0;
    Ease defaultEase = Ease::Linear;
    std::string id;
    Delegate<> onUpdate;
    Delegate<> onComplete;
    Delegate<> onKill;
  };
  using TransformMotion = std::variant<TransformTrack, ShakeTrack>;

  static double DeltaOf(const State& state, const Time& clock) {
    return state.clock == AnimationClock::Unscaled ? clock.unscaledDeltaTime : clock.deltaTime;
  }
  // Writes the lone tween's values for `t`; a throw ends the tween as in a full step.
  void ApplySteady(std::uint32_t slot, State& state, double t) {
    try {
      state.oneTrack->Apply(t);
    } catch (...) {
      SteadyTweenFailed(slot, state);
    }
  }
  void SteadyTweenFailed(std::uint32_t slot, State& state);
  bool AdvanceStepByStep(std::uint32_t slot, State& state, const Time& clock);
  // Notes whether the sequence is one tween over its whole pass, once it starts.
  void NoteShape(State& state);
  // Notes whether that tween is under way, after a full step.
  void NoteTweening(State& state);
  bool CanBuild(std::uint32_t slot) const;
  // Puts step `step` on the time line of `slot` at `start`, `length` long.
  void AddStep(std::uint32_t slot, std::uint32_t step, double start, double length);
  // Moves a tween's track into the pool of its kind; the step's kind and track.
  void PlaceTrack(Tween::Track&& track, Step& step);
  void FreeTrack(const Step& step);
  // Counts the whole passes that the time left covers beyond the pass about to start,
  // without running them; a counted sequence always runs its last pass.
  static void SkipWholePasses(State& state, Hooks& hooks);
  // Runs the steps that `now` has reached; false when one of them killed or paused the sequence.
  bool RunSteps(std::uint32_t slot, double now, bool stopWhenPaused);
  void RunTween(std::uint32_t slot, std::uint32_t index, Step& step, double now);
  void BeginTrack(const Step& step);
  void ApplyTrack(const Step& step, double t);
  void StopTrack(const Step& step);
  void RestartPass(std::uint32_t slot);
  void Finish(std::uint32_t slot, bool completed);
  bool TargetLives(std::uint32_t slot) const {
    return !sequences.HotOf(slot).Has(State::kHasTarget) || sequences.ColdOf(slot).target.Get() != nullptr;
  }
  bool StepTargetLives(std::uint32_t index, const Step& step) const {
    return !step.hasTarget || steps.ColdOf(index).target.Get() != nullptr;
  }
  // Runs a user callback unless its owner is gone; a throw is logged with the
  // sequence's tag and goes no further.
  bool Call(std::uint32_t slot, const Delegate<>& action, std::string_view what);
  template <class Action>
  bool Guard(std::uint32_t slot, std::string_view what, Action&& action);

  std::shared_ptr<SequenceStore*> life;
  SlotPool<State, Hooks> sequences;
  SlotPool<Step, StepHooks> steps;
  SlotPool<FloatTrack> floatTracks;
  SlotPool<TransformMotion> transformTracks;
  SlotPool<std::unique_ptr<TweenTrack>> customTracks;
};

}  // namespace engine
