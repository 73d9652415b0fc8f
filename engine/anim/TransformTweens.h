#pragma once

#include "engine/anim/ShakeTrack.h"
#include "engine/anim/Tween.h"
#include "engine/core/Vector3.h"

namespace engine {

class GameObject;

// Ready-made tweens of a scene object's transform. Each is bound to the object,
// so it is dropped untouched once the object is destroyed. Start values are
// taken when the tween begins.
class TransformTweens {
 public:
  // Local position, whole or one axis.
  static Tween MoveLocal(GameObject& object, Vector3 to, double duration);
  static Tween MoveLocalX(GameObject& object, float to, double duration);
  static Tween MoveLocalY(GameObject& object, float to, double duration);
  static Tween MoveLocalZ(GameObject& object, float to, double duration);

  // Position in the root's space, whole or one axis.
  static Tween Move(GameObject& object, Vector3 to, double duration);
  static Tween MoveX(GameObject& object, float to, double duration);
  static Tween MoveY(GameObject& object, float to, double duration);
  static Tween MoveZ(GameObject& object, float to, double duration);

  // Local scale, per axis or the same on all three.
  static Tween Scale(GameObject& object, Vector3 to, double duration);
  static Tween Scale(GameObject& object, float to, double duration);

  // Shakes the rotation about the screen axis by up to `strengthDegrees`,
  // `vibrations` swings a second, with `randomness` (0 to 180) degrees of
  // variation, drawn from the object's World random source; ends on the angle it
  // began from. Runs at constant speed whatever the default easing.
  static Tween ShakeRotation(GameObject& object, double duration, float strengthDegrees, int vibrations,
                             float randomness, ShakeFade fade);
};

}  // namespace engine
