#include "game/scene/SettingLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/SettingPanel.h"
#include "game/scene/Theme.h"

engine::GameObject& SettingLayout::Build(engine::GameObject& parent) {
  engine::RectTransform& rect = engine::UiFactory::CreateElement(parent, "pSetting", {});
  rect.Stretch();
  engine::GameObject& panel = rect.GetGameObject();
  Theme::Veil(panel);
  panel.AddComponent<SettingPanel>();
  panel.SetActive(false);
  return panel;
}
