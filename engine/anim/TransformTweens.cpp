/*
 * Builds tweens that move, scale or shake an object. The moves and scales go through Motion, which
 * wraps a TransformTrack in a Tween bound to the same object; the one-axis forms first pass
 * through OneAxis, which places their single number in a vector. Nothing is read from the
 * transform for these here, since the track takes its start value when the tween begins. The shake
 * builds its own track and fixes its own easing.
 */
#include "engine/anim/TransformTweens.h"

#include "engine/anim/TransformTrack.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

Tween Motion(GameObject& object, TransformProperty property, TransformAxes axes, Vector3 to, double duration) {
  return Tween(&object, TransformTrack(object, property, axes, to), duration);
}

// Sets just the named component of the end vector. The other two keep their default and have no
// effect, because a one-axis track reads only its own axis from the end value.
Tween OneAxis(GameObject& object, TransformProperty property, TransformAxes axis, float to, double duration) {
  Vector3 end;
  (axis == TransformAxes::X ? end.x : axis == TransformAxes::Y ? end.y : end.z) = to;
  return Motion(object, property, axis, end, duration);
}

}  // namespace

Tween TransformTweens::MoveLocal(GameObject& object, Vector3 to, double duration) {
  return Motion(object, TransformProperty::LocalPosition, TransformAxes::All, to, duration);
}

Tween TransformTweens::MoveLocalX(GameObject& object, float to, double duration) {
  return OneAxis(object, TransformProperty::LocalPosition, TransformAxes::X, to, duration);
}

Tween TransformTweens::MoveLocalY(GameObject& object, float to, double duration) {
  return OneAxis(object, TransformProperty::LocalPosition, TransformAxes::Y, to, duration);
}

Tween TransformTweens::MoveLocalZ(GameObject& object, float to, double duration) {
  return OneAxis(object, TransformProperty::LocalPosition, TransformAxes::Z, to, duration);
}

Tween TransformTweens::Move(GameObject& object, Vector3 to, double duration) {
  return Motion(object, TransformProperty::Position, TransformAxes::All, to, duration);
}

Tween TransformTweens::MoveX(GameObject& object, float to, double duration) {
  return OneAxis(object, TransformProperty::Position, TransformAxes::X, to, duration);
}

Tween TransformTweens::MoveY(GameObject& object, float to, double duration) {
  return OneAxis(object, TransformProperty::Position, TransformAxes::Y, to, duration);
}

Tween TransformTweens::MoveZ(GameObject& object, float to, double duration) {
  return OneAxis(object, TransformProperty::Position, TransformAxes::Z, to, duration);
}

Tween TransformTweens::Scale(GameObject& object, Vector3 to, double duration) {
  return Motion(object, TransformProperty::LocalScale, TransformAxes::All, to, duration);
}

Tween TransformTweens::Scale(GameObject& object, float to, double duration) {
  // One factor for the three axes: 2 becomes {2, 2, 2}.
  return Scale(object, Vector3{to, to, to}, duration);
}

Tween TransformTweens::ShakeRotation(GameObject& object, double duration, float strengthDegrees, int vibrations,
                                     float randomness, ShakeFade fade) {
  ShakeTrack track(object.GetTransform(), object.GetWorld().GetRandom(), duration, strengthDegrees, vibrations,
                   randomness, fade);
  Tween tween(&object, std::move(track), duration);
  // Named outright, because a tween without an ease takes the animation system's default, which
  // would bend the shake's timing.
  tween.SetEase(Ease::Linear);
  return tween;
}

}  // namespace engine
