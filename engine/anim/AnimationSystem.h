#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Easing.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/SequenceStore.h"
#include "engine/anim/Tween.h"
#include "engine/core/Time.h"

namespace engine {

class Object;
class World;

// The value-animation service of a World: owns every sequence and advances them
// in the animation phase of each frame, in the order they were built. A
// sequence starts by itself at the next animation update after it is built (in
// the same update when a step of another sequence builds it). Sequences, their
// steps and their tweens' tracks are kept by value in pools that grow to the most
// ever running at once; building and running sequences then allocates nothing
// (beyond what the callbacks and getters themselves hold when they are large).
//
// Killing, building, pausing or completing sequences from inside any step is
// safe: a killed sequence stops at once and is freed only at the end of the
// next update, never while one of its steps may be running. Kills by tag and
// kill-all act on the sequences that exist when they are called, so a sequence
// that an on-kill step builds survives them.
class AnimationSystem {
 public:
  // Runs on `clock`, the World's, which outlives it.
  explicit AnimationSystem(const Time& clock);
  AnimationSystem(const AnimationSystem&) = delete;
  AnimationSystem& operator=(const AnimationSystem&) = delete;
  // Frees the sequences without running their steps: the scene is gone by then.
  ~AnimationSystem();

  // Adds the service to `world` with its animation-phase hook; returns the one
  // already there when called again.
  static AnimationSystem& Install(World& world);
  // The world's animation system (installed on first use).
  static AnimationSystem& Of(World& world);
  // The decimal instance id of `object`, the tag of its animations.
  static std::string TagOf(const Object& object);

  // The easing of tweens that name none; each sequence takes it when it is created.
  void SetDefaultEase(Ease ease) { defaultEase = ease; }
  // The easing taken by tweens that name none.
  Ease DefaultEase() const { return defaultEase; }

  // A new, empty sequence; add its steps before the next animation update.
  Sequence CreateSequence();
  // A sequence of `tween` alone, tied to the tween's target.
  Sequence Play(Tween tween);

  // Kills every sequence tagged `tag` without completing it; each runs its on-kill.
  void KillByTag(std::string_view tag);
  // Kills every sequence; each runs its on-kill.
  void KillAll();
  // Completes every sequence tagged `tag` (see Sequence::Complete).
  void CompleteByTag(std::string_view tag);
  // Pauses every sequence tagged `tag`: none of them advances or runs its per-update step.
  void PauseByTag(std::string_view tag);
  // Resumes every sequence tagged `tag` where it stood.
  void ResumeByTag(std::string_view tag);

  // Some sequence tagged `tag` is active (paused or not).
  bool IsRunning(std::string_view tag) const;
  // Some sequence tagged `tag` is active and not paused.
  bool IsPlaying(std::string_view tag) const;
  // Sequences active now.
  std::size_t ActiveCount() const;

  // The animation phase: advances every sequence once, then frees the ended ones.
  void Update();

 private:
  // Calls `action` on the slot of each active sequence tagged `tag` that exists now.
  template <class Action>
  void ForEachTagged(std::string_view tag, Action action);
  // Frees the sequences that have ended; only between updates.
  void Sweep();

  const Time& clock;
  Ease defaultEase = Ease::OutQuad;
  SequenceStore store;
  // The slots of the sequences, in the order they were built.
  std::vector<std::uint32_t> order;
  // Ended sequences on their way out, kept so that freeing them allocates nothing.
  std::vector<std::uint32_t> ended;
};

}  // namespace engine
