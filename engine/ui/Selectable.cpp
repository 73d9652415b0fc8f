/*
 * Keeps a widget's pressed state and shows it as a tint on its target graphic. Pointer events,
 * setters and disabling change the state and then call RefreshTint, where the disabled look wins
 * over the pressed one. Update repeats that call, so a change in a group above shows without any
 * notice to the widget.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && CanvasGroup::InteractableAt(GetGameObject());
}

void Selectable::SetInteractable(bool value) {
  interactable = value;
  if (!value) pressed = false;
  RefreshTint();
}

Graphic* Selectable::TargetGraphic() const {
  if (!targetChosen) {
    target = GetGameObject().GetComponent<Graphic>();
    // Set even when nothing was found, so the lookup runs once.
    targetChosen = true;
  }
  return target.Get();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  // The old graphic gives up its state tint before the new one takes over.
  if (Graphic* old = TargetGraphic(); old && old != graphic) old->SetTint(colors::kWhite);
  target = graphic;
  targetChosen = true;
  RefreshTint();
}

void Selectable::SetTints(const Tints& value) {
  tints = value;
  RefreshTint();
}

bool Selectable::Handles(PointerEventType type) const {
  return type == PointerEventType::Down || type == PointerEventType::Up || type == PointerEventType::Click;
}

void Selectable::OnPointerDown(const PointerData&) {
  pressed = IsInteractable();
  RefreshTint();
}

void Selectable::OnPointerUp(const PointerData&) {
  pressed = false;
  RefreshTint();
}

void Selectable::OnPointerClick(const PointerData&) {
  if (IsInteractable()) OnClick();
}

void Selectable::Update() { RefreshTint(); }

void Selectable::OnDisable() {
  pressed = false;
  RefreshTint();
  OnWidgetDisable();
}

void Selectable::RefreshTint() {
  Graphic* graphic = TargetGraphic();
  if (!graphic) return;
  if (!IsInteractable()) graphic->SetTint(tints.disabled);
  else graphic->SetTint(pressed ? tints.pressed : tints.normal);
}

}  // namespace engine
