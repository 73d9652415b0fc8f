#pragma once

#include <cstdint>

namespace engine {

// The curve a tween follows from its start to its end value.
enum class Ease : std::uint8_t {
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
  static double Evaluate(Ease ease, double t) {
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    return Curve(ease, t);
  }

  // The same for `t` already known to lie in [0, 1), unclamped. Inline: every running
  // tween calls it on every update.
  static double Curve(Ease ease, double t) {
    switch (ease) {
      case Ease::Linear: return t;
      case Ease::InQuad: return t * t;
      case Ease::OutQuad: return t * (2.0 - t);
      case Ease::InOutQuad: return t < 0.5 ? 2.0 * t * t : -1.0 + (4.0 - 2.0 * t) * t;
      case Ease::InCubic: return t * t * t;
      case Ease::OutCubic: {
        const double u = t - 1.0;
        return u * u * u + 1.0;
      }
      case Ease::InOutCubic: {
        if (t < 0.5) return 4.0 * t * t * t;
        const double u = 2.0 * t - 2.0;
        return 0.5 * u * u * u + 1.0;
      }
      case Ease::InBack: return t * t * ((kBack + 1.0) * t - kBack);
      case Ease::OutBack: {
        const double u = t - 1.0;
        return 1.0 + u * u * ((kBack + 1.0) * u + kBack);
      }
      case Ease::InOutBack: {
        const double u = 2.0 * t;
        if (u < 1.0) return 0.5 * u * u * ((kBackInOut + 1.0) * u - kBackInOut);
        const double v = u - 2.0;
        return 0.5 * (v * v * ((kBackInOut + 1.0) * v + kBackInOut) + 2.0);
      }
    }
    return t;
  }

 private:
  // The usual overshoot of the back curves (about 10 %).
  static constexpr double kBack = 1.70158;
  static constexpr double kBackInOut = kBack * 1.525;
};

}  // namespace engine
