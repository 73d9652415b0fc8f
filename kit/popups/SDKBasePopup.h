#pragma once

#include <any>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "kit/core/SBaseElement.h"

namespace Pelikit {

// Base of the kit's popups. A popup fills the kit's container and, once laid out, stays
// active for good: Show and Hide only switch its group's opacity and whether it takes
// pointer input. Showing plays an entrance animation on the inner panel, tagged with the
// popup's instance id.
class SDKBasePopup : public SBaseElement {
 public:
  // The inner panel that the entrance animation scales; set by the popup's template. May be none.
  engine::Ref<engine::GameObject> pContainer;

  // Activates the popup, fills its parent (unscaled, no offsets), gives the root a group
  // when it has none, then Hide.
  void Init() override;
  // Visible and taking pointer input, then AnimationShow. The base ignores `data`.
  void Show(const std::any& data) override;
  // Invisible and letting pointer input through; the object stays active.
  void Hide() override;
  // No effect in the base.
  void Clear() override;
  // Empty; nothing calls it.
  virtual void OnClickedBackButton();
  // The entrance: the panel at scale 0.9 grows to 1.1 over 0.5 s, then to 1.0 over 0.5 s,
  // and ends at 1 however the animation ends. Restarts from 0.9 when called again.
  // Without a panel, nothing.
  virtual void AnimationShow();

  // The switch behind Show and Hide: the root's group (added when missing) takes pointer
  // input and shows at opacity 1 when `isAct`, else lets input through at opacity 0.
  void SetActiveGroupCanvas(bool isAct);

  // The root's group; none before Init or the first switch.
  engine::CanvasGroup* CanvasGroup() const { return canvasGroup.Get(); }
  // True while hidden (from Init or Hide to the next Show).
  bool IsHide() const { return isHide; }

 private:
  // The root's group, added when it has none; kept in canvasGroup.
  engine::CanvasGroup& RequireGroup();

  engine::Ref<engine::CanvasGroup> canvasGroup;
  bool isHide = false;
};

}  // namespace Pelikit
