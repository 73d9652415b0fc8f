/*
 * Builds the pause dialog, whose two switches and three buttons all call one SettingPanel. That
 * component is added before the card, as each widget needs its address to bind a click. In return
 * the panel receives pointers to the two switch components, so the wiring runs both ways.
 */
#include "game/scene/SettingLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/KeyBinding.h"
#include "game/SettingPanel.h"
#include "game/ToggleSound.h"
#include "game/scene/Theme.h"

namespace {

using engine::Vector2;

// A captioned switch of the panel bound to `handler`, its component wired to its two looks.
ToggleSound& Switch(engine::GameObject& card, SettingPanel& settings, std::string name, std::string_view onIcon,
                    std::string_view offIcon, const char* caption, float x, void (SettingPanel::*handler)()) {
  // With a diameter of 150 the rim lies 75 below the centre. The caption, centred at -115 and 50
  // tall, starts at -90 and so leaves 15 units free.
  engine::Button& button = Theme::SwitchButton(card, std::move(name), onIcon, offIcon, {x, 170.0f}, 150.0f);
  button.onClick.Add(&settings, handler);
  engine::GameObject& object = button.GetGameObject();
  Theme::Text(object, "Caption", caption, Theme::kCaptionSize, {260.0f, 50.0f}, {0.0f, -115.0f})
      .SetColor(Theme::kTextDim);
  ToggleSound& toggle = *object.AddComponent<ToggleSound>();
  // These names must match the children that Theme::SwitchButton creates; renaming them in one
  // place only would break the lookup.
  toggle.gEnable = object.FindChild("gEnable");
  toggle.gDisable = object.FindChild("gDisable");
  return toggle;
}

}  // namespace

engine::GameObject& SettingLayout::Build(engine::GameObject& parent) {
  engine::RectTransform& rect = engine::UiFactory::CreateElement(parent, "pSetting", {});
  rect.Stretch();
  engine::GameObject& panel = rect.GetGameObject();
  Theme::Veil(panel);
  SettingPanel& settings = *panel.AddComponent<SettingPanel>();

  engine::GameObject& card = Theme::Card(panel, "pCard", {820.0f, 1060.0f}).GetGameObject();
  Theme::Title(card, "lblTitle", "TẠM DỪNG", Theme::kHeadingSize, {760.0f, 100.0f}, {0.0f, 410.0f});
  // Centres at -140 and 140 keep the 260-wide captions apart: one ends at -10, the other starts at
  // 10.
  settings.tgSound = &Switch(card, settings, "tgSound", Theme::kIconSoundOn, Theme::kIconSoundOff, "Âm thanh",
                             -140.0f, &SettingPanel::OnSoundButton);
  settings.tgMusic = &Switch(card, settings, "tgMusic", Theme::kIconMusicOn, Theme::kIconMusicOff, "Nhạc nền",
                             140.0f, &SettingPanel::OnMusicButton);

  engine::Button& resume = Theme::PrimaryButton(card, "btnContinue", "TIẾP TỤC", {0.0f, -90.0f}, {600.0f, 140.0f});
  resume.onClick.Add(&settings, &SettingPanel::OnContinueButton);
  // PrimaryButton has already made a Bind call for Enter on this button; this one is for Escape,
  // so the key that commonly closes a dialog resumes the game.
  KeyBinding::Bind(resume, {"escape"});
  Theme::SecondaryButton(card, "btnReset", "CHƠI LẠI", {0.0f, -250.0f}, {600.0f, 120.0f})
      .onClick.Add(&settings, &SettingPanel::OnResetButton);
  Theme::SecondaryButton(card, "btnQuit", "VỀ MENU", {0.0f, -400.0f}, {600.0f, 120.0f})
      .onClick.Add(&settings, &SettingPanel::OnQuitButton);

  panel.SetActive(false);
  return panel;
}
