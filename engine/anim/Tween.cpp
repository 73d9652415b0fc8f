/*
 * Brings each kind of track into one variant through a shared private constructor, which sets up
 * the target and the duration.
 */
#include "engine/anim/Tween.h"

namespace engine {

// A null track becomes the empty alternative, so no null pointer is stored in the variant.
Tween::Tween(Object* target, std::unique_ptr<TweenTrack> track, double duration)
    : Tween(target, duration, track ? Track(std::move(track)) : Track()) {}

Tween::Tween(Object* target, TransformTrack track, double duration) : Tween(target, duration, Track(std::move(track))) {}

Tween::Tween(Object* target, ShakeTrack track, double duration) : Tween(target, duration, Track(std::move(track))) {}

Tween::Tween(Object* target, double duration, Track&& track)
    : track(std::move(track)), target(target), hasTarget(target != nullptr), duration(duration > 0.0 ? duration : 0.0) {}

Tween& Tween::SetEase(Ease value) & {
  ease = value;
  return *this;
}

}  // namespace engine
