/*
 * Routes state and mark changes through ShowMark, so the mark graphic follows the state.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
  // Stops a handler that sets the same state again from recursing.
  if (value == isOn) return;
  SetIsOnWithoutNotify(value);
  onValueChanged.Invoke("toggle change handler", this, isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
  isOn = value;
  ShowMark();
}

void Toggle::SetMark(Graphic* graphic) {
  mark = graphic;
  ShowMark();
}

void Toggle::ShowMark() {
  if (Graphic* graphic = mark.Get()) graphic->SetEnabled(isOn);
}

}  // namespace engine
