#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/SequenceState.h"
#include "engine/anim/Tween.h"

namespace engine {

// A light handle to a sequence owned by the animation system. It reads as none
// once the sequence has ended, been killed or been dropped; every call on such
// a handle does nothing. Copies refer to the same sequence. Main thread only.
//
//   Sequence reveal = anim.CreateSequence();
//   reveal.SetId(AnimationSystem::TagOf(*label))
//       .AppendInterval(4).AppendCallback([&] { ... })
//       .AppendInterval(3).AppendCallback([&] { ... })
//       .OnKill([&] { ... });
//
// Steps can only be added before the sequence's first update (the next
// animation update after it was built).
class Sequence {
 public:
  // None.
  Sequence() = default;
  // A handle to `state`.
  explicit Sequence(const SequenceState& state) : life(state.LifeToken()) {}

  // Not yet ended, killed or dropped.
  bool IsActive() const { return Get() != nullptr; }
  // IsActive.
  explicit operator bool() const { return IsActive(); }
  // Active and not paused.
  bool IsPlaying() const;

  // Building ---------------------------------------------------------------------
  // At the end of the time line.
  Sequence& Append(Tween tween);
  // Beside the step added last, starting with it.
  Sequence& Join(Tween tween);
  // At `at` seconds from the start.
  Sequence& Insert(double at, Tween tween);
  // A wait at the end of the time line.
  Sequence& AppendInterval(double seconds);
  // A callback at the end of the time line.
  Sequence& AppendCallback(std::function<void()> action);
  // A callback at `at` seconds from the start.
  Sequence& InsertCallback(double at, std::function<void()> action);

  // Settings ---------------------------------------------------------------------
  // Passes over the time line (0 counts as 1; -1 for ever), each from time 0 again.
  Sequence& SetLoops(int count);
  // The text tag that KillByTag and the other tag operations match.
  Sequence& SetId(std::string tag);
  // Game time (the default) or unscaled real time.
  Sequence& SetUpdate(AnimationClock clock);
  // Once `object` is destroyed the sequence is dropped without running anything more.
  Sequence& SetTarget(Object* object);
  // After the steps of every update while playing, also on the last one.
  Sequence& OnUpdate(std::function<void()> action);
  // When the last pass ends (not on a kill).
  Sequence& OnComplete(std::function<void()> action);
  // Exactly once: when killed, or after on-complete when it ends.
  Sequence& OnKill(std::function<void()> action);

  // Control ------------------------------------------------------------------------
  // Ends it without completing; on-kill runs.
  void Kill();
  // Runs the rest of the current pass at once, then on-complete and on-kill.
  void Complete();
  // A paused sequence does not advance and its per-update step does not run.
  void Pause();
  // Goes on from where it stood.
  void Resume();

  // Reading ------------------------------------------------------------------------
  // The tag, empty for none.
  std::string_view Id() const;
  // Length of one pass in seconds.
  double Duration() const;
  // Seconds into the current pass.
  double Elapsed() const;
  // Passes run to their end so far.
  int CompletedLoops() const;

 private:
  SequenceState* Get() const;

  std::shared_ptr<SequenceState*> life;
};

}  // namespace engine
