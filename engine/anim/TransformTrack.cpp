/*
 * Moves one vector of an object's transform from the value it had at Begin to a fixed end value.
 * Begin stores the start; each Apply then blends start and end for the given progress and writes
 * the result. Both reach the object through Read and Write, whose switches must name the same
 * property, or a track would start from one vector and change another.
 */
#include "engine/anim/TransformTrack.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {

float Between(float from, float to, double t) {
  if (t == 1.0) return to;  // the exact end value, free of rounding
  // Computed in double and not clamped: from 2 to 6, 0.25 gives 3, and a curve that overshoots to
  // 1.1 gives 6.4.
  return static_cast<float>(from + (static_cast<double>(to) - from) * t);
}

float AxisOf(Vector3 v, TransformAxes axes) {
  switch (axes) {
    case TransformAxes::X: return v.x;
    case TransformAxes::Y: return v.y;
    case TransformAxes::Z:
    case TransformAxes::All: break;
  }
  return v.z;
}

}  // namespace

TransformTrack::TransformTrack(GameObject& object, TransformProperty property, TransformAxes axes, Vector3 to)
    : object(&object), property(property), axes(axes), to(to) {}

void TransformTrack::Begin() {
  if (object) from = Read();
}

void TransformTrack::Apply(double t) {
  // A default-made track has no object and is passed over here and in Begin.
  if (!object) return;
  if (axes == TransformAxes::All) {
    Write({Between(from.x, to.x, t), Between(from.y, to.y, t), Between(from.z, to.z, t)});
    return;
  }
  // Made whole rather than written through into a copy, which keeps it out of memory.
  const Vector3 now = Read();
  // Starts from the value stored by Begin, not from `now`, so that progress does not build on
  // itself.
  const float moved = Between(AxisOf(from, axes), AxisOf(to, axes), t);
  Write({axes == TransformAxes::X ? moved : now.x, axes == TransformAxes::Y ? moved : now.y,
         axes == TransformAxes::Z ? moved : now.z});
}

Vector3 TransformTrack::Read() const {
  switch (property) {
    case TransformProperty::LocalPosition: return object->GetTransform().localPosition;
    case TransformProperty::Position: return object->WorldPosition();
    case TransformProperty::LocalScale: break;
  }
  return object->GetTransform().localScale;
}

void TransformTrack::Write(Vector3 value) const {
  switch (property) {
    case TransformProperty::LocalPosition: object->GetTransform().localPosition = value; return;
    case TransformProperty::Position: object->SetWorldPosition(value); return;
    case TransformProperty::LocalScale: object->GetTransform().localScale = value; return;
  }
}

}  // namespace engine
