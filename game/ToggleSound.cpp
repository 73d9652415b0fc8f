/*
 * Stores the state and switches the two looks oppositely, skipping a missing one.
 */
#include "game/ToggleSound.h"

#include "engine/core/GameObject.h"

void ToggleSound::SetHighlight(bool isOn) {
  isEnable = isOn;
  if (engine::GameObject* on = gEnable.Get()) on->SetActive(isOn);
  if (engine::GameObject* off = gDisable.Get()) off->SetActive(!isOn);
}
