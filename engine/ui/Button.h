#pragma once

#include "engine/ui/HandlerList.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A pressable element: a click (pointer down and up on it) runs its click
// handlers, while it is interactable ("pressable"). Handlers that throw are
// logged and the frame goes on.
class Button : public Selectable {
 public:
  // The click handlers: button->onClick.Add(this, &PlayPanel::OnRetryButton).
  HandlerList<Button> onClick;

  // Runs the click handlers as a click would, when the button is interactable.
  void Click();

 protected:
  void OnClick() override;
};

}  // namespace engine
