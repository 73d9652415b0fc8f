/*
 * Runs the click handlers; Click first checks that the button is interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Click() {
  if (IsInteractable()) OnClick();
}

void Button::OnClick() { onClick.Invoke("click handler", this); }

}  // namespace engine
