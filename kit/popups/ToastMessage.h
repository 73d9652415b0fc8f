#pragma once

#include <any>
#include <string_view>

#include "engine/anim/Sequence.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "kit/core/SBaseElement.h"
#include "kit/core/SConstant.h"

namespace Pelikit {

// The toast: a short message on a panel that rises, then fades out and goes away. It
// never takes a touch. A new message replaces the one on screen at once. The panel is
// inactive while no message shows.
class ToastMessage : public SBaseElement {
 public:
  // `panel` carries the background image and `message` the label; both lie under the
  // toast's object and live as long as it.
  ToastMessage(engine::GameObject& panel, engine::Label& message);

  // No effect: the toast is shown with ShowMesage.
  void Init() override;
  // No effect.
  void Show(const std::any& data) override;
  // Clear, then deactivates the panel.
  void Hide() override;
  // Stops the toast's animation, makes the image and the label opaque, unscales the
  // toast with no offsets and puts the panel at the anchored origin.
  void Clear() override;

  // ShowMesage(text, TIME_DELTA_TOAST, MOVE_DELTA_TOAST).
  void ShowMesage(std::string_view text);
  // Shows `text` trimmed at both ends, raises the panel from its resting height by
  // `dtUp` over `dt` seconds, then fades the image out over 0.7 × `dt` and the label over
  // 0.6 × `dt`, and hides once both have faded.
  void ShowMesage(std::string_view text, double dt, float dtUp);

  // The panel's resting local height, taken when the toast was made.
  float DefaultPosY() const { return defaultPosY; }

 protected:
  // Names the object "SDK_TOAST_MESSAGE", lets the pointer through the image and the
  // label, and notes the panel's resting height.
  void OnCreate() override;

 private:
  // The panel's background; none when the panel has no image.
  engine::Image* Background() const;

  engine::Ref<engine::GameObject> pContainer;
  engine::Ref<engine::Label> lblMess;
  engine::Sequence mySequence;
  float defaultPosY = 0.0f;
};

}  // namespace Pelikit
