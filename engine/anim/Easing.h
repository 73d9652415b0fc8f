#pragma once

namespace engine {

// The curve a tween follows from its start to its end value.
enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
};

// Evaluates easing curves.
class Easing {
 public:
  // The eased progress for `t` in [0, 1], clamped there: 0 at 0 and exactly 1 at 1
  // (the back curves overshoot in between).
  static double Evaluate(Ease ease, double t);
};

}  // namespace engine
