#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/Sequence.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Color.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

// The per-question clock of the play screen: a circular gauge that empties and the whole
// seconds left. It blinks the number in the last 35 % of a count, reports a count that
// runs out to the event hub once, and can be stopped, paused and resumed. The number it
// shows is what the score is computed from. It lives on its own object, which is active
// exactly while a count is shown, and listens for the hub's resume event while active.
// Main thread only.
class Countdown : public engine::Component {
 public:
  // The widgets and colours the scene's setup gives it.
  struct Setup {
    engine::Label* lblTime = nullptr;         // the seconds shown
    engine::Image* imgCircle = nullptr;       // the gauge, filled from 1 towards 0
    std::vector<engine::Image*> imgChildren;  // images that copy the gauge's fill
    engine::Color normalCl;                   // the number's colour
    engine::Color highlightCl;                // the number's blink colour
  };

  // `setup.lblTime` and `setup.imgCircle` must not be none.
  explicit Countdown(Setup setup);

  // Starts a count of `dt` seconds, replacing a running one (which reports nothing). The
  // count advances with game time from the next animation update.
  void StartCount(float dt);
  // Ends the count without a time-out; the countdown stays on screen while it shows more
  // than zero seconds.
  void Stop();
  // The whole seconds shown.
  std::int32_t GetTime() const;
  // Freezes / resumes the last count built; nothing once it has ended.
  void PauseCount();
  void UnpauseCount();

  // The count's tag: the gauge's instance id.
  std::string Tag() const;
  // The seconds left in the current count.
  double Delta() const { return delta; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Kills the count and resets the gauge, the number and its colour.
  void Clear();
  // Every frame of a count: time passes, the time-out or the number and the blink.
  void Tick();
  void SetFillByParent();
  void setColorHighlightTime();

  engine::Ref<engine::Label> lblTime;
  engine::Ref<engine::Image> imgCircle;
  std::vector<engine::Ref<engine::Image>> imgChildren;
  engine::Color normalCl;
  engine::Color highlightCl;

  // Kept in double so that sums of fixed frame steps land on the expected frame.
  double dt = 0.0;
  double delta = 0.0;
  engine::Sequence sequence;
  bool isNormal = false;
  double countHL = 0.0;
  bool subscribed = false;
};
