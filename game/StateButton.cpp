/*
 * Switches a button's interactability and its overlay's visibility in opposite directions,
 * skipping a widget that is gone.
 */
#include "game/StateButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void StateButton::Init(bool isOn) {
  if (engine::Button* button = myButton.Get()) button->SetInteractable(isOn);
  if (engine::Image* overlay = imgDisable.Get()) overlay->GetGameObject().SetActive(!isOn);
}
