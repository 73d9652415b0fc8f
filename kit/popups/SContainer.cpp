/*
 * Lays out the object that holds the kit's popups; showing and hiding are left to the popups
 * themselves, so those overrides are empty.
 */
#include "kit/popups/SContainer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "kit/core/SConstant.h"

namespace Pelikit {

void SContainer::OnCreate() { GetGameObject().SetName(std::string(SConstant::NAME_SDK_CONTAINER)); }

void SContainer::Init() {
  engine::Transform& transform = GetGameObject().GetTransform();
  transform.localScale = {1.0f, 1.0f, 1.0f};
  transform.localPosition = {};
  engine::RectTransform& rect = engine::RectTransform::Require(GetGameObject());
  // Stretching comes first and the fixed size second, so that the reference resolution is what
  // remains when a canvas exists.
  rect.Stretch();
  // Every canvas scales its reference resolution to the window.
  if (GetWorld().FindObjectOfType<engine::Canvas>()) rect.SetSize(engine::Canvas::kReferenceResolution);
}

void SContainer::Show(const std::any&) {}

void SContainer::Hide() {}

void SContainer::Clear() {}

}  // namespace Pelikit
