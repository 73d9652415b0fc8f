#pragma once

#include "engine/core/Vector3.h"

namespace engine {

// Local placement of a scene object relative to its parent. Rotation is in
// degrees; the UI and the 2D world only turn about z.
struct Transform {
  Vector3 localPosition;
  Vector3 localScale{1.0f, 1.0f, 1.0f};
  Vector3 localEulerAngles;
};

}  // namespace engine
