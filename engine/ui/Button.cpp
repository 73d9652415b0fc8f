#include "engine/ui/Button.h"

namespace engine {

void Button::Click() {
  if (IsInteractable()) OnClick();
}

void Button::OnClick() { clicks.Invoke("click handler", this); }

}  // namespace engine
