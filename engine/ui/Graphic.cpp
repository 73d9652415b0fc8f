/*
 * Requires the object's RectTransform at creation and again on each GetRect call, keeping no
 * pointer to it.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform& Graphic::GetRect() const { return RectTransform::Require(GetGameObject()); }

void Graphic::OnCreate() { RectTransform::Require(GetGameObject()); }

}  // namespace engine
