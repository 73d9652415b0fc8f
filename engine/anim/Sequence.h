#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/anim/AnimationClock.h"
#include "engine/anim/SequenceStore.h"
#include "engine/anim/Tween.h"
#include "engine/core/Delegate.h"

namespace engine {

// A light handle to a sequence owned by the animation system: its slot in the
// system's pool and the slot's generation. It reads as none once the sequence has
// ended, been killed or been dropped, or the system is gone; every call on such a
// handle does nothing. Copies refer to the same sequence. Main thread only.
//
//   Sequence reveal = anim.CreateSequence();
//   reveal.SetId(AnimationSystem::TagOf(*label))
//       .AppendInterval(4).AppendCallback(this, &PlayPanel::GiveAnswer)
//       .AppendInterval(3).AppendCallback(this, [this] { ... })
//       .OnKill(this, [this] { ... });
//
// Every callback names its owner as a Delegate does (receiver and method, or owner
// and function); one whose owner has been destroyed is passed over. Steps can only
// be added before the sequence's first update (the next animation update after it
// was built).
class Sequence {
 public:
  // None.
  Sequence() = default;
  // A handle to the sequence in `slot` of `store`, as it is now.
  Sequence(const SequenceStore& store, std::uint32_t slot)
      : life(store.LifeToken()), slot(slot), generation(store.Generation(slot)) {}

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
  template <class... Callback>
    requires std::constructible_from<Delegate<>, Callback...>
  Sequence& AppendCallback(Callback&&... callback) {
    if (SequenceStore* store = Get()) store->AppendCallback(slot, Delegate<>(std::forward<Callback>(callback)...));
    return *this;
  }
  // A callback at `at` seconds from the start.
  template <class... Callback>
    requires std::constructible_from<Delegate<>, Callback...>
  Sequence& InsertCallback(double at, Callback&&... callback) {
    if (SequenceStore* store = Get()) store->InsertCallback(slot, at, Delegate<>(std::forward<Callback>(callback)...));
    return *this;
  }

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
  template <class... Callback>
    requires std::constructible_from<Delegate<>, Callback...>
  Sequence& OnUpdate(Callback&&... callback) {
    if (SequenceStore* store = Get()) store->SetOnUpdate(slot, Delegate<>(std::forward<Callback>(callback)...));
    return *this;
  }
  // When the last pass ends (not on a kill).
  template <class... Callback>
    requires std::constructible_from<Delegate<>, Callback...>
  Sequence& OnComplete(Callback&&... callback) {
    if (SequenceStore* store = Get()) store->SetOnComplete(slot, Delegate<>(std::forward<Callback>(callback)...));
    return *this;
  }
  // Exactly once: when killed, or after on-complete when it ends.
  template <class... Callback>
    requires std::constructible_from<Delegate<>, Callback...>
  Sequence& OnKill(Callback&&... callback) {
    if (SequenceStore* store = Get()) store->SetOnKill(slot, Delegate<>(std::forward<Callback>(callback)...));
    return *this;
  }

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
  // The store while this handle's sequence is active in it.
  SequenceStore* Get() const;

  std::shared_ptr<SequenceStore*> life;
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
};

}  // namespace engine
