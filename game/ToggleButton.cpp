/*
 * Stores the state before swapping the sprite, so the flag changes even without an icon.
 */
#include "game/ToggleButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

void ToggleButton::Init(bool isOn) {
  isEnable = isOn;
  if (engine::Image* icon = imgIcon.Get()) icon->SetSprite(isOn ? sprEnable : sprDisable);
}
