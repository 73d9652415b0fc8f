/*
 * Builds the win screen as a tree of UI objects: a full-size panel with a veil, a card on it, and
 * the emblem, texts and two buttons on the card. The WinPanel component sits on the panel rather
 * than the card, and the button clicks are routed to it once it exists. The panel is handed back
 * switched off, so whoever shows it must activate it.
 */
#include "game/scene/WinLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/WinPanel.h"
#include "game/scene/Theme.h"

engine::GameObject& WinLayout::Build(engine::GameObject& parent) {
  engine::RectTransform& rect = engine::UiFactory::CreateElement(parent, "pWin", {});
  rect.Stretch();
  engine::GameObject& panel = rect.GetGameObject();
  Theme::Veil(panel);
  engine::GameObject& card = Theme::Card(panel, "imgCard", {920.0f, 1240.0f}, {}, Theme::kIndigo).GetGameObject();

  // Offsets run from the card's centre: 320 high at 380, the emblem spans 220 to 540, above the
  // title's 65 to 195.
  engine::Image& emblem =
      engine::UiFactory::CreateImage(card, "imgEmblem", engine::colors::kWhite, {320.0f, 320.0f}, {0.0f, 380.0f});
  emblem.SetSprite(Theme::kEmblem);
  emblem.SetRaycastTarget(false);
  Theme::Title(card, "lblTitle", "CHIẾN THẮNG!", 92.0f, {860.0f, 130.0f}, {0.0f, 130.0f}).SetWrap(false);
  Theme::Text(card, "lblWin", "Bạn đã trả lời đúng cả 15 câu hỏi và chạm tới Đỉnh Tri Thức.", Theme::kBodySize,
              {780.0f, 180.0f}, {0.0f, -40.0f});
  Theme::Text(card, "lblInvite", "Hãy khoe chiến thắng này với bạn bè!", Theme::kCaptionSize, {780.0f, 60.0f},
              {0.0f, -170.0f})
      .SetColor(Theme::kTextDim);
  engine::Button& quit = Theme::PrimaryButton(card, "btnQuit", "VỀ MENU", {0.0f, -330.0f});
  engine::Button& share = Theme::SecondaryButton(card, "btnShare", "CHIA SẺ", {0.0f, -490.0f});

  auto& win = *panel.AddComponent<WinPanel>();
  quit.onClick.Add(&win, &WinPanel::OnQuitButton);
  share.onClick.Add(&win, &WinPanel::OnShareButton);
  panel.SetActive(false);
  return panel;
}
