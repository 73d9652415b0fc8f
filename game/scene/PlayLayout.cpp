#include "game/scene/PlayLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/PlayPanel.h"
#include "game/scene/SettingLayout.h"
#include "game/scene/Theme.h"

engine::GameObject& PlayLayout::Build(engine::GameObject& parent) {
  engine::RectTransform& rect = engine::UiFactory::CreateElement(parent, "pPlay", {});
  rect.Stretch();
  engine::GameObject& panel = rect.GetGameObject();
  panel.AddComponent<PlayPanel>();
  SettingLayout::Build(panel);
  return panel;
}
