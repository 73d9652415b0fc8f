#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

// The base of the widgets a player presses (button, toggle, drop-down, input
// field): an interactable flag, and a tint of its target graphic for the
// normal, pressed and disabled looks. Presses of a widget that is not
// interactable (its own flag, or a group above it) change nothing.
class Selectable : public PointerHandler {
 public:
  // The colours the target graphic is tinted with in each state.
  struct Tints {
    Color normal = colors::kWhite;
    Color pressed = Color{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabled = Color{0.78f, 0.78f, 0.78f, 1.0f};
  };

  // The own flag and every group above allow presses, and the component is live.
  bool IsInteractable() const;
  bool InteractableSelf() const { return interactable; }
  void SetInteractable(bool value);

  // The graphic that shows the state; the first graphic on the object by default.
  Graphic* TargetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);
  const Tints& GetTints() const { return tints; }
  void SetTints(const Tints& value);

  // Held down by the pointer now.
  bool IsPressed() const { return pressed; }

  bool Handles(PointerEventType type) const override;

 protected:
  // Called by a click on an interactable widget.
  virtual void OnClick() = 0;
  // Called when the widget stops being live (disabled, or its object inactive).
  virtual void OnWidgetDisable() {}

  void OnPointerDown(const PointerData& data) final;
  void OnPointerUp(const PointerData& data) final;
  void OnPointerClick(const PointerData& data) final;
  void Update() final;
  void OnDisable() final;

 private:
  void RefreshTint();

  bool interactable = true;
  bool pressed = false;
  Tints tints;
  mutable Ref<Graphic> target;
  mutable bool targetChosen = false;
};

}  // namespace engine
