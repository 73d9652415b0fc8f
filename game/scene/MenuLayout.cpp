#include "game/scene/MenuLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/MenuPanel.h"
#include "game/scene/Theme.h"

engine::GameObject& MenuLayout::Build(engine::GameObject& parent) {
  engine::RectTransform& rect = engine::UiFactory::CreateElement(parent, "pMenu", {});
  rect.Stretch();
  engine::GameObject& panel = rect.GetGameObject();
  panel.AddComponent<MenuPanel>();
  Theme::Title(panel, "lblTitle", "ĐỈNH TRI THỨC", Theme::kTitleSize, {1000.0f, 160.0f}, {0.0f, 560.0f});
  Theme::PrimaryButton(panel, "btnPlay", "CHƠI", {0.0f, 0.0f});
  return panel;
}
