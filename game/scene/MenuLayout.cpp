/*
 * Builds the main menu and binds its buttons to MenuPanel. MenuPanel is added first, without a
 * setup, because the helpers bind to it and store the objects they make in its fields as they go.
 * Child order follows build order: the developer console's hold area comes after the menu's own
 * controls, and the statistics panel after that. The root is not switched off here.
 */
#include "game/scene/MenuLayout.h"

#include <array>

#include "devconsole/CheatTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/MenuPanel.h"
#include "game/ToggleSound.h"
#include "game/scene/StatsLayout.h"
#include "game/scene/Theme.h"

namespace {

using engine::Vector2;

constexpr std::string_view kGiftIcon = "Textures/Daily/gift_box_0";

// A switch button of the menu bound to `handler`, its component wired to its two looks.
ToggleSound& Switch(engine::GameObject& panel, MenuPanel& menu, std::string name, std::string_view onIcon,
                    std::string_view offIcon, Vector2 position, void (MenuPanel::*handler)()) {
  engine::Button& button = Theme::SwitchButton(panel, std::move(name), onIcon, offIcon, position, 120.0f);
  // The member pointer lets one function serve both the music and the sound switch. It is paired
  // with the menu at once, so the menu must exist before its switches.
  button.onClick.Add(&menu, handler);
  engine::GameObject& object = button.GetGameObject();
  ToggleSound& toggle = *object.AddComponent<ToggleSound>();
  // The two looks are found by name, so these strings must match the children that
  // Theme::SwitchButton creates; renaming them there would break the lookup here.
  toggle.gEnable = object.FindChild("gEnable");
  toggle.gDisable = object.FindChild("gDisable");
  return toggle;
}

// The gift that opens the daily reward, with its "reward due" dot, and the coin balance.
void Gift(engine::GameObject& panel, MenuPanel& menu) {
  engine::Button& gift = Theme::IconButton(panel, "btnGift", kGiftIcon, "", {-290.0f, 830.0f}, 120.0f);
  gift.onClick.Add(&menu, &MenuPanel::OnGiftButton);
  // The dot's centre lies 44 right of and above the gift's, and its half size is 18, so it reaches
  // 62, just past the button's half size of 60.
  engine::Image& dot = engine::UiFactory::CreateImage(gift.GetGameObject(), "imgGiftDot", Theme::kDanger,
                                                      {36.0f, 36.0f}, {44.0f, 44.0f});
  dot.SetCornerRadius(18.0f);
  dot.SetRaycastTarget(false);
  menu.imgGiftDot = &dot.GetGameObject();
  // The starting zero goes through MenuPanel's own formatter, so the wording is kept in one place.
  // The high score below does the same.
  engine::Label& coins = Theme::Title(panel, "lblCoins", MenuPanel::CoinsText(0), Theme::kCaptionSize,
                                      {300.0f, 70.0f}, {-60.0f, 830.0f});
  menu.lblCoins = &coins;
}

// Fixed art and text. Nothing made here is handed to MenuPanel, so no menu is passed in.
void Header(engine::GameObject& panel) {
  engine::Image& emblem = engine::UiFactory::CreateImage(panel, "imgEmblem", engine::colors::kWhite, {320.0f, 320.0f},
                                                         {0.0f, 540.0f});
  emblem.SetSprite(Theme::kEmblem);
  emblem.SetRaycastTarget(false);
  Theme::Title(panel, "lblTitle", "ĐỈNH TRI THỨC", Theme::kTitleSize, {1040.0f, 150.0f}, {0.0f, 310.0f});
  Theme::Text(panel, "lblSubtitle", "Mười lăm câu hỏi, một đỉnh cao", Theme::kBodySize, {1000.0f, 70.0f},
              {0.0f, 205.0f})
      .SetColor(Theme::kTextDim);
}

}  // namespace

engine::GameObject& MenuLayout::Build(engine::GameObject& parent) {
  engine::RectTransform& rect = engine::UiFactory::CreateElement(parent, "pMenu", {});
  rect.Stretch();
  engine::GameObject& panel = rect.GetGameObject();
  MenuPanel& menu = *panel.AddComponent<MenuPanel>();

  menu.tgMusic = &Switch(panel, menu, "tgMusic", Theme::kIconMusicOn, Theme::kIconMusicOff, {290.0f, 830.0f},
                         &MenuPanel::OnMusicButton);
  menu.tgSound = &Switch(panel, menu, "tgSound", Theme::kIconSoundOn, Theme::kIconSoundOff, {440.0f, 830.0f},
                         &MenuPanel::OnSoundButton);
  Gift(panel, menu);
  Header(panel);

  engine::Image& score = Theme::Card(panel, "pHighScore", {620.0f, 110.0f}, {0.0f, 60.0f});
  engine::Label& highScore = Theme::Title(score.GetGameObject(), "lblHighScore", MenuPanel::HighScoreText(0),
                                          Theme::kBodySize, {600.0f, 100.0f});
  menu.lblHighScore = &highScore;

  Theme::PrimaryButton(panel, "btnPlay", "CHƠI", {0.0f, -150.0f}, {680.0f, 180.0f})
      .onClick.Add(&menu, &MenuPanel::OnPlayButton);
  Theme::SecondaryButton(panel, "btnStats", "THỐNG KÊ", {0.0f, -345.0f}, {520.0f, 110.0f})
      .onClick.Add(&menu, &MenuPanel::OnStatsButton);

  // Keeping a button's name, icon, caption and handler in one row stops them from drifting apart
  // when the entries are reordered.
  struct Entry {
    const char* name;
    std::string_view icon;
    const char* caption;
    void (MenuPanel::*handler)();
  };
  const std::array<Entry, 5> entries{{
      {"btnRule", Theme::kIconRule, "Luật chơi", &MenuPanel::OnRuleButton},
      {"btnLeaderboard", Theme::kIconLeaderboard, "Xếp hạng", &MenuPanel::OnLeaderboardButton},
      {"btnRate", Theme::kIconRate, "Đánh giá", &MenuPanel::OnRateButton},
      {"btnShare", Theme::kIconShare, "Chia sẻ", &MenuPanel::OnShareButton},
      {"btnAuthor", Theme::kIconInfo, "Thông tin", &MenuPanel::OnAuthorButton},
  }};
  // The start is minus two steps of 204, so five entries land at -408, -204, 0, 204 and 408.
  // Adding one means changing this start as well as the array's size, or the row is no longer
  // centred.
  float x = -408.0f;
  for (const Entry& entry : entries) {
    Theme::IconButton(panel, entry.name, entry.icon, entry.caption, {x, -540.0f}, 140.0f)
        .onClick.Add(&menu, entry.handler);
    x += 204.0f;
  }
  // The developer console's hidden hold area, over the rest of the menu.
  devconsole::CheatTemplates::AddHoldArea(panel);
  menu.pStats = &StatsLayout::Build(panel);
  return panel;
}
