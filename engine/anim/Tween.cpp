#include "engine/anim/Tween.h"

namespace engine {

Tween::Tween(Object* target, std::unique_ptr<TweenTrack> track, double duration)
    : Tween(target, track ? Track(std::move(track)) : Track(), duration) {}

Tween::Tween(Object* target, Track&& track, double duration)
    : track(std::move(track)), target(target), hasTarget(target != nullptr), duration(duration > 0.0 ? duration : 0.0) {}

Tween& Tween::SetEase(Ease value) & {
  ease = value;
  return *this;
}

}  // namespace engine
