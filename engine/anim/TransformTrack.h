#pragma once

#include <cstdint>

#include "engine/core/Vector3.h"

namespace engine {

class GameObject;

// Which part of a scene object's transform a track moves.
enum class TransformProperty : std::uint8_t { LocalPosition, Position, LocalScale };

// The axes a track moves: one, or all three together.
enum class TransformAxes : std::uint8_t { X, Y, Z, All };

// What a move or scale tween drives: a vector of an object's transform, whole or one
// axis, from its value when the tween begins. A one-axis track reads the vector again
// at every update and writes back only its axis, so that other tweens may move the
// other axes meanwhile. Position is in the root's space. Only used while the tween's
// target (this object) lives.
class TransformTrack {
 public:
  // No track: does nothing.
  TransformTrack() = default;
  // Moves `property` of `object` on `axes` to `to` (only the axes named are read from it).
  TransformTrack(GameObject& object, TransformProperty property, TransformAxes axes, Vector3 to);

  // Takes the start value from the object.
  void Begin();
  // Writes the value for the eased progress `t`: exactly the end value at 1.
  void Apply(double t);

 private:
  Vector3 Read() const;
  void Write(Vector3 value) const;

  GameObject* object = nullptr;
  TransformProperty property = TransformProperty::LocalPosition;
  TransformAxes axes = TransformAxes::All;
  Vector3 from;
  Vector3 to;
};

}  // namespace engine
