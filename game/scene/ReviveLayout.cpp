/*
 * Assembles the revive dialog: a dimming veil, a card with its icon, texts and two buttons, and
 * the component that answers the clicks. The widgets come first because RevivePanel is handed the
 * title and the cancel button when it is created. The click handlers are attached last, since they
 * need that component's address.
 */
#include "game/scene/ReviveLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/RevivePanel.h"
#include "game/scene/Theme.h"

engine::GameObject& ReviveLayout::Build(engine::GameObject& parent) {
  engine::RectTransform& rect = engine::UiFactory::CreateElement(parent, "pRevive", {});
  rect.Stretch();
  engine::GameObject& panel = rect.GetGameObject();
  Theme::Veil(panel);
  engine::GameObject& card = Theme::Card(panel, "imgCard", {920.0f, 1000.0f}, {}, Theme::kIndigo).GetGameObject();

  engine::Image& icon =
      engine::UiFactory::CreateImage(card, "imgVideo", Theme::kGold, {170.0f, 170.0f}, {0.0f, 330.0f});
  icon.SetSprite(Theme::kIconVideo);
  icon.SetRaycastTarget(false);
  engine::Label& title =
      Theme::Title(card, "lblTitle", "BẠN ĐÃ TRẢ LỜI SAI", Theme::kHeadingSize, {840.0f, 110.0f}, {0.0f, 160.0f});
  Theme::Text(card, "lblOffer", "Xem một đoạn video ngắn để được trả lời lại câu hỏi này với đủ 30 giây.",
              Theme::kBodySize, {780.0f, 200.0f}, {0.0f, -10.0f});
  Theme::Text(card, "lblOnce", "Mỗi lượt chơi chỉ được hồi sinh một lần.", Theme::kCaptionSize, {780.0f, 60.0f},
              {0.0f, -130.0f})
      .SetColor(Theme::kTextDim);
  // PrimaryButton also binds Enter, so Enter asks for the video here, while ending the game gets
  // no key from this layout.
  engine::Button& watch = Theme::PrimaryButton(card, "btnWatch", "XEM VIDEO", {0.0f, -260.0f});
  engine::Button& cancel = Theme::SecondaryButton(card, "btnCancel", "KẾT THÚC", {0.0f, -410.0f});

  // The setup holds plain pointers to widgets inside this panel's own tree, so both must exist
  // before this line.
  auto& revive = *panel.AddComponent<RevivePanel>(RevivePanel::Setup{&title, &cancel});
  watch.onClick.Add(&revive, &RevivePanel::OnClickedWatchButton);
  cancel.onClick.Add(&revive, &RevivePanel::OnClickedCancelButton);
  panel.SetActive(false);
  return panel;
}
