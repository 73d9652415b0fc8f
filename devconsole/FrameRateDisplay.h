#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Component.h"

namespace engine {
class Label;
}

namespace devconsole {

// The frame-rate overlay: frames per second and the mean frame time in real time,
// measured over half a second and shown twice a second ("60 FPS\n16.7 ms"). Each
// showing starts a fresh measurement.
class FrameRateDisplay : public engine::Component {
 public:
  // How long one measurement lasts, in real seconds.
  static constexpr double kPeriod = 0.5;

  explicit FrameRateDisplay(engine::Label& label);

  // The text for `frames` frames over `seconds` real seconds.
  static std::string Format(int frames, double seconds);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  engine::Ref<engine::Label> label;
  int frames = 0;
  double elapsed = 0.0;
};

}  // namespace devconsole
