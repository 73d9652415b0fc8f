/*
 * Stores the state, then tints the icon to match; with no icon the state still changes.
 */
#include "game/SearchButton.h"

#include "engine/ui/Image.h"

void SearchButton::Init(bool isOn) {
  isEnable = isOn;
  if (engine::Image* icon = imgIcon.Get()) icon->SetColor(isOn ? clEnable : clDisable);
}
