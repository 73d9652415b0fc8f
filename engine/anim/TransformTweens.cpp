#include "engine/anim/TransformTweens.h"

#include <array>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

using Three = std::array<float, 3>;

Three ToArray(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 ToVector(const Three& a) { return {a[0], a[1], a[2]}; }

// One axis of a vector read and written through the object.
template <class Read, class Write>
Tween Axis(GameObject& object, float Vector3::*axis, Read read, Write write, float to, double duration) {
  GameObject* o = &object;
  return Tween::Float(
      o, [o, axis, read] { return read(*o).*axis; },
      [o, axis, read, write](float value) {
        Vector3 v = read(*o);
        v.*axis = value;
        write(*o, v);
      },
      to, duration);
}

template <class Read, class Write>
Tween Whole(GameObject& object, Read read, Write write, Vector3 to, double duration) {
  GameObject* o = &object;
  return Tween::Floats<3>(
      o, [o, read] { return ToArray(read(*o)); }, [o, write](const Three& v) { write(*o, ToVector(v)); },
      ToArray(to), duration);
}

Vector3 LocalPosition(GameObject& o) { return o.GetTransform().localPosition; }
void SetLocalPosition(GameObject& o, Vector3 v) { o.GetTransform().localPosition = v; }
Vector3 WorldPosition(GameObject& o) { return o.WorldPosition(); }
void SetWorldPosition(GameObject& o, Vector3 v) { o.SetWorldPosition(v); }
Vector3 LocalScale(GameObject& o) { return o.GetTransform().localScale; }
void SetLocalScale(GameObject& o, Vector3 v) { o.GetTransform().localScale = v; }

}  // namespace

Tween TransformTweens::MoveLocal(GameObject& object, Vector3 to, double duration) {
  return Whole(object, LocalPosition, SetLocalPosition, to, duration);
}

Tween TransformTweens::MoveLocalX(GameObject& object, float to, double duration) {
  return Axis(object, &Vector3::x, LocalPosition, SetLocalPosition, to, duration);
}

Tween TransformTweens::MoveLocalY(GameObject& object, float to, double duration) {
  return Axis(object, &Vector3::y, LocalPosition, SetLocalPosition, to, duration);
}

Tween TransformTweens::MoveLocalZ(GameObject& object, float to, double duration) {
  return Axis(object, &Vector3::z, LocalPosition, SetLocalPosition, to, duration);
}

Tween TransformTweens::Move(GameObject& object, Vector3 to, double duration) {
  return Whole(object, WorldPosition, SetWorldPosition, to, duration);
}

Tween TransformTweens::MoveX(GameObject& object, float to, double duration) {
  return Axis(object, &Vector3::x, WorldPosition, SetWorldPosition, to, duration);
}

Tween TransformTweens::MoveY(GameObject& object, float to, double duration) {
  return Axis(object, &Vector3::y, WorldPosition, SetWorldPosition, to, duration);
}

Tween TransformTweens::MoveZ(GameObject& object, float to, double duration) {
  return Axis(object, &Vector3::z, WorldPosition, SetWorldPosition, to, duration);
}

Tween TransformTweens::Scale(GameObject& object, Vector3 to, double duration) {
  return Whole(object, LocalScale, SetLocalScale, to, duration);
}

Tween TransformTweens::Scale(GameObject& object, float to, double duration) {
  return Scale(object, Vector3{to, to, to}, duration);
}

Tween TransformTweens::ShakeRotation(GameObject& object, double duration, float strengthDegrees, int vibrations,
                                     float randomness, ShakeFade fade) {
  auto track = std::make_unique<ShakeTrack>(object.GetTransform(), object.GetWorld().GetRandom(), duration,
                                            strengthDegrees, vibrations, randomness, fade);
  Tween tween(&object, std::move(track), duration);
  tween.SetEase(Ease::Linear);
  return tween;
}

}  // namespace engine
