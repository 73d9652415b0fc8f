/*
 * Changes an image's sprite, size and fill settings; nothing is drawn here.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiSystem.h"

namespace engine {

bool Image::SetSprite(std::string_view resourcePath) {
  std::shared_ptr<Sprite> loaded = UiSystem::LoadSprite(GetWorld(), resourcePath);
  if (!loaded) return false;
  sprite = std::move(loaded);
  return true;
}

void Image::SetNativeSize() {
  // Without a sprite there is no size to take, so the rectangle stays as it is.
  if (!sprite) return;
  GetRect().SetSize({static_cast<float>(sprite->Width()), static_cast<float>(sprite->Height())});
}

// Overwrites any origin set earlier, so a caller wanting another one must call SetFillOrigin after
// this. None gets Top, like the radial fill.
void Image::SetFillMethod(FillMethod value) {
  fillMethod = value;
  if (value == FillMethod::Horizontal) fillOrigin = FillOrigin::Left;
  else if (value == FillMethod::Vertical) fillOrigin = FillOrigin::Bottom;
  else fillOrigin = FillOrigin::Top;
}

void Image::SetFillAmount(float value) { fillAmount = std::clamp(value, 0.0f, 1.0f); }

}  // namespace engine
