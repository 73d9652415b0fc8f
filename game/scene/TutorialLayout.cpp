#include "game/scene/TutorialLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/TutorialPanel.h"
#include "game/scene/Theme.h"

engine::GameObject& TutorialLayout::Build(engine::GameObject& parent) {
  engine::RectTransform& rect = engine::UiFactory::CreateElement(parent, "pTut", {});
  rect.Stretch();
  engine::GameObject& panel = rect.GetGameObject();
  panel.AddComponent<TutorialPanel>();
  return panel;
}
