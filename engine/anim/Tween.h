#pragma once

#include <array>
#include <cstddef>
#include <concepts>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/anim/Easing.h"
#include "engine/anim/FloatTrack.h"
#include "engine/anim/ShakeTrack.h"
#include "engine/anim/TransformTrack.h"
#include "engine/anim/TweenTrack.h"
#include "engine/anim/ValueTrack.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

// One timed change of a target's values, to be put into a Sequence (or played
// alone with AnimationSystem::Play). The tween watches its target object: once
// that object is destroyed the tween is dropped without touching it. A tween
// without a target (none given) always runs. Move-only; a sequence keeps what it
// drives by value, in the animation system's pool for its kind.
class Tween {
 public:
  // What a tween drives: nothing, floats, a transform, a shake or a track of the caller's own.
  using Track = std::variant<std::monostate, FloatTrack, TransformTrack, ShakeTrack, std::unique_ptr<TweenTrack>>;

  // A tween over `track`, bound to `target` (may be none), lasting `duration`
  // seconds (a negative one counts as 0).
  Tween(Object* target, std::unique_ptr<TweenTrack> track, double duration);
  // The same over a move or scale of `target`'s transform, or a shake of its rotation.
  Tween(Object* target, TransformTrack track, double duration);
  Tween(Object* target, ShakeTrack track, double duration);

  // A float from its value when the tween begins to `to`: get() -> float, set(float).
  template <class Get, class Set>
  static Tween Float(Object* target, Get get, Set set, float to, double duration) {
    return Floats<1>(target, std::move(get), std::move(set), std::array<float, 1>{to}, duration);
  }

  // N floats at once (a colour, a size, a position): get() -> std::array<float, N>,
  // set(const std::array<float, N>&); for N = 1 they take a plain float.
  template <std::size_t N, class Get, class Set>
  static Tween Floats(Object* target, Get get, Set set, std::array<float, N> to, double duration) {
    if constexpr (N <= FloatTrack::kMaxValues) {
      return Tween(target, duration, std::in_place_type<FloatTrack>, std::move(get), std::move(set), to);
    } else {
      using Wide = ValueTrack<N, std::decay_t<Get>, std::decay_t<Set>>;
      return Tween(target, std::make_unique<Wide>(std::move(get), std::move(set), to), duration);
    }
  }

  // The curve; without one, the animation system's default as it stood when
  // the tween's sequence was created. (Each setter also chains on a temporary.)
  Tween& SetEase(Ease value) &;
  Tween&& SetEase(Ease value) && { return std::move(SetEase(value)); }
  // Runs each time the tween reaches its end (once per loop of its sequence). The
  // callback names its owner as a Delegate does, and is passed over once it is gone.
  template <class... Callback>
    requires std::constructible_from<Delegate<>, Callback...>
  Tween& OnComplete(Callback&&... callback) & {
    onComplete = Delegate<>(std::forward<Callback>(callback)...);
    return *this;
  }
  template <class... Callback>
    requires std::constructible_from<Delegate<>, Callback...>
  Tween&& OnComplete(Callback&&... callback) && {
    return std::move(OnComplete(std::forward<Callback>(callback)...));
  }
  // Runs once: when the tween first reaches its end, or when its sequence is
  // killed after the tween began. Not run when the target or the owner is gone.
  template <class... Callback>
    requires std::constructible_from<Delegate<>, Callback...>
  Tween& OnKill(Callback&&... callback) & {
    onKill = Delegate<>(std::forward<Callback>(callback)...);
    return *this;
  }
  template <class... Callback>
    requires std::constructible_from<Delegate<>, Callback...>
  Tween&& OnKill(Callback&&... callback) && {
    return std::move(OnKill(std::forward<Callback>(callback)...));
  }

  // Seconds from its start to its end.
  double Duration() const { return duration; }
  // The curve it names, or none for the default.
  const std::optional<Ease>& GetEase() const { return ease; }
  // The target given at construction, or none once it has been destroyed.
  Object* Target() const { return target.Get(); }
  // False once a target given at construction has been destroyed.
  bool TargetLives() const { return !hasTarget || target.Get() != nullptr; }

 private:
  friend class SequenceStore;

  Tween(Object* target, double duration, Track&& track);
  // A tween whose track is made in place from `arguments`.
  template <class Kind, class... Arguments>
  Tween(Object* target, double duration, std::in_place_type_t<Kind> kind, Arguments&&... arguments)
      : track(kind, std::forward<Arguments>(arguments)...),
        target(target),
        hasTarget(target != nullptr),
        duration(duration > 0.0 ? duration : 0.0) {}

  Track track;
  Ref<Object> target;
  bool hasTarget = false;
  double duration = 0.0;
  std::optional<Ease> ease;
  Delegate<> onComplete;
  Delegate<> onKill;
};

}  // namespace engine
