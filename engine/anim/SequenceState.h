#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Easing.h"
#include "engine/anim/Tween.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace engine {

// Which clock a sequence runs on.
enum class AnimationClock { Game, Unscaled };

// A sequence as the animation system owns it: its steps on a time line, its
// loops, callbacks and play state. Users reach it through a Sequence handle.
//
// Time: the sequence's clock starts at the game time of the frame it was built
// in; its first update (the next animation update) runs the steps at time 0. A
// step at time T runs in the first update whose time has reached T within
// kTimeEpsilon, so sums of fixed steps land on the expected frame.
//
// Ending: on-kill runs exactly once, after on-complete when the sequence comes
// to its end, alone when it is killed. When a target set with SetTarget has been
// destroyed, the sequence is dropped without running anything, since its
// callbacks would touch that target. Each callback names its own owner too, and
// one whose owner is gone is passed over while the sequence goes on.
class SequenceState {
 public:
  // A sequence built in frame `builtFrame`; tweens that name no easing take `defaultEase`.
  SequenceState(std::uint64_t builtFrame, Ease defaultEase);
  SequenceState(const SequenceState&) = delete;
  SequenceState& operator=(const SequenceState&) = delete;
  ~SequenceState();

  // Shared with every handle; points to null once this state is freed.
  const std::shared_ptr<SequenceState*>& LifeToken() const { return life; }

  // Building, refused with a warning once the sequence has started --------------
  // At the end of the time line.
  void Append(Tween tween);
  // At the start of the step added last, beside it.
  void Join(Tween tween);
  // At `at` seconds from the start.
  void Insert(double at, Tween tween);
  // A wait at the end of the time line.
  void AppendInterval(double seconds);
  // A callback at the end of the time line.
  void AppendCallback(Delegate<> action);
  // A callback at `at` seconds from the start.
  void InsertCallback(double at, Delegate<> action);

  // Settings ---------------------------------------------------------------------
  // Passes over the time line: a count (0 counts as 1), or any negative for ever.
  // Each pass restarts from time 0.
  void SetLoops(int count);
  // The text tag the system's tag operations match.
  void SetId(std::string value) { id = std::move(value); }
  // Game time (the default) or unscaled real time.
  void SetClock(AnimationClock value) { clockKind = value; }
  // Ties the sequence to an object: once it is destroyed the sequence is dropped.
  void SetTarget(Object* object);
  // After the steps of every update while playing, also on the last one.
  void SetOnUpdate(Delegate<> action) { onUpdate = std::move(action); }
  // When the last pass ends.
  void SetOnComplete(Delegate<> action) { onComplete = std::move(action); }
  // Exactly once, when killed or after on-complete.
  void SetOnKill(Delegate<> action) { onKill = std::move(action); }

  // State ------------------------------------------------------------------------
  // Not yet ended, killed or dropped.
  bool IsAlive() const { return alive; }
  // Held by Pause until Resume.
  bool IsPaused() const { return paused; }
  // The text tag, empty for none.
  const std::string& Id() const { return id; }
  // Length of one pass.
  double Duration() const { return duration; }
  // Time into the current pass.
  double Elapsed() const { return elapsed; }
  // Passes run to their end so far.
  int CompletedLoops() const { return completedLoops; }

  // Control ------------------------------------------------------------------------
  // One animation update: advances by the frame's time on its clock, runs the steps
  // reached, then the per-update step; ends the sequence after its last pass.
  void Advance(const Time& clock);
  // A paused sequence does not advance and its per-update step does not run.
  void Pause();
  // Goes on from where it stood.
  void Resume() { paused = false; }
  // Ends it without completing: on-kill runs.
  void Kill();
  // Runs the rest of the current pass at once (tweens to their end values,
  // callbacks not yet run, in order), then on-complete and on-kill.
  void Complete();

 private:
  struct Step {
    double start = 0.0;
    Delegate<> callback;
    std::optional<Tween> tween;
    Ease ease = Ease::Linear;
    bool done = false;          // this pass
    bool begun = false;         // this pass
    bool captured = false;      // start values taken (first pass)
    bool killNotified = false;  // the tween's on-kill has run
  };

  bool CanBuild() const;
  void AddStep(double start, double length, Step step);
  // Fixes the time line before the first update: steps in order of their start.
  void Start();
  // Runs the steps that `now` has reached; false when one of them killed or paused the sequence.
  bool RunSteps(double now, bool stopWhenPaused);
  void RunTween(Step& step, double now);
  void RestartPass();
  void Finish(bool completed);
  void Drop() { alive = false; }
  bool TargetLives() const { return !hasTarget || target.Get() != nullptr; }
  // Runs a user callback unless its owner is gone; a throw is logged with the
  // sequence's tag and goes no further.
  bool Call(const Delegate<>& action, std::string_view what) const;
  template <class Action>
  bool Guard(std::string_view what, Action&& action) const;

  std::shared_ptr<SequenceState*> life;
  std::vector<Step> steps;
  std::string id;
  Delegate<> onUpdate;
  Delegate<> onComplete;
  Delegate<> onKill;
  Ref<Object> target;
  bool hasTarget = false;
  std::uint64_t builtFrame = 0;
  Ease defaultEase;
  AnimationClock clockKind = AnimationClock::Game;
  double duration = 0.0;
  double lastStart = 0.0;
  double elapsed = 0.0;
  int loops = 1;
  int completedLoops = 0;
  bool started = false;
  bool paused = false;
  bool alive = true;
};

}  // namespace engine
