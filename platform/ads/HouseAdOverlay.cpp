/*
 * Builds the full-screen advert's objects once, then switches them on and off and changes their
 * texts and fill. Build creates an inactive layer and Wire adds its children, keeping Refs to the
 * ones that change. Present resets the layer for a new advert, SetCountdown and SetClosable follow
 * as time passes, and Dismiss hides it. A click on the close button only calls back; the overlay
 * doesn't hide itself.
 */
#include "platform/ads/HouseAdOverlay.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "platform/ads/HouseAdPalette.h"
#include "platform/ads/PromotionTile.h"

namespace platform {
namespace {

using Palette = HouseAdPalette;

constexpr std::string_view kPitch = "Một trò chơi khác của chúng tôi";
// The hint at the start of a rewarded video; SetRewardEarned swaps in the next text.
constexpr std::string_view kRewardedHint = "Xem hết video để nhận thưởng";
constexpr std::string_view kRewardedDone = "Bạn đã nhận thưởng!";

engine::Label& CentredLabel(engine::GameObject& parent, std::string name, std::string_view text, float fontSize,
                            engine::Vector2 size, engine::Vector2 position, engine::Color colour, bool bold) {
  engine::Label& label = engine::UiFactory::CreateLabel(parent, std::move(name), std::string(text), fontSize, size,
                                                        position);
  label.SetColor(colour);
  label.SetBold(bold);
  return label;
}

// A rounded pill with a centred text filling it.
engine::Label& Pill(engine::GameObject& parent, std::string name, std::string_view text, engine::Vector2 size,
                    engine::Vector2 position, float fontSize) {
  // Half the height as corner radius makes the ends half circles, such as 38 for the tag 76 high.
  engine::Image& pill = engine::UiFactory::CreateImage(parent, std::move(name), Palette::kAccent, size, position, size.y * 0.5f);
  engine::Label& label = CentredLabel(pill.GetGameObject(), "Text", text, fontSize, {}, {}, Palette::kDarkText, true);
  engine::UiFactory::Fill(label.GetRect());
  return label;
}

}  // namespace

HouseAdOverlay& HouseAdOverlay::Build(engine::GameObject& parent, std::function<void()> onClose) {
  engine::GameObject& root = *parent.GetWorld().CreateObject("pAdOverlay", &parent);
  engine::RectTransform::Require(root).Stretch();
  root.AddComponent<engine::Image>()->SetColor(Palette::kBackdrop);
  auto* overlay = root.AddComponent<HouseAdOverlay>();
  overlay->onClose = std::move(onClose);
  overlay->Wire(root);
  root.SetActive(false);
  return *overlay;
}

void HouseAdOverlay::Wire(engine::GameObject& root) {
  Pill(root, "pAdTag", "Quảng cáo", {250.0f, 76.0f}, {-380.0f, 860.0f}, 36.0f);

  engine::Image& circle =
      engine::UiFactory::CreateImage(root, "pAdCounter", Palette::kFaint, {110.0f, 110.0f}, {270.0f, 860.0f}, 55.0f);
  // The circle is kept as well as its text, so switching it off hides the number with it.
  counter = &circle.GetGameObject();
  engine::Label& seconds = CentredLabel(circle.GetGameObject(), "lblAdCounter", "", 50.0f, {}, {}, engine::colors::kWhite, true);
  engine::UiFactory::Fill(seconds.GetRect());
  counterText = &seconds;

  // Set 130 units right of the counter and 110 wide, so both fit side by side with a gap of 20
  // while a rewarded video shows them together.
  engine::Button& close = engine::UiFactory::CreateButton(root, "btnAdClose", "✕", {110.0f, 110.0f}, {400.0f, 860.0f});
  close.GetGameObject().GetComponent<engine::Image>()->SetCornerRadius(55.0f);
  close.onClick.Add(this, &HouseAdOverlay::OnCloseButton);
  closeButton = &close.GetGameObject();

  engine::Image& card = engine::UiFactory::CreateImage(root, "pAdCard", Palette::kCard, {900.0f, 1240.0f}, {0.0f, 30.0f}, 48.0f);
  engine::GameObject& face = card.GetGameObject();
  tile = &PromotionTile::Build(face, "imgAdPicture", 600.0f, {0.0f, 250.0f});
  name = &CentredLabel(face, "lblAdName", "", 80.0f, {820.0f, 120.0f}, {0.0f, -150.0f}, engine::colors::kWhite, true);
  CentredLabel(face, "lblAdPitch", kPitch, 42.0f, {820.0f, 80.0f}, {0.0f, -260.0f}, Palette::kSoftText, false);
  Pill(face, "pAdAction", "Tải ngay", {560.0f, 130.0f}, {0.0f, -430.0f}, 54.0f);

  engine::Image& track =
      engine::UiFactory::CreateImage(root, "pAdProgress", Palette::kFaint, {900.0f, 20.0f}, {0.0f, -740.0f}, 10.0f);
  progressBar = &track.GetGameObject();
  engine::Image& fill = engine::UiFactory::CreateImage(track.GetGameObject(), "imgAdProgress", Palette::kAccent, {}, {}, 10.0f);
  // The bar image covers the whole track and the fill amount cuts it, so progress needs no
  // resizing.
  fill.GetRect().Stretch();
  fill.SetFillMethod(engine::FillMethod::Horizontal);
  progressFill = &fill;

  hint = &CentredLabel(root, "lblAdHint", "", 40.0f, {900.0f, 80.0f}, {0.0f, -830.0f}, Palette::kSoftText, false);
}

void HouseAdOverlay::OnCloseButton() {
  // An empty callback makes the click do nothing.
  if (onClose) onClose();
}

// What a previous advert may have left is reset while the layer is still inactive: the hint, the
// bar, the counter and the close button.
void HouseAdOverlay::Present(const Promotion& promotion, AdKind kind) {
  const bool rewarded = kind == AdKind::Rewarded;
  if (PromotionTile* picture = tile.Get()) picture->Present(promotion);
  if (engine::Label* label = name.Get()) label->SetText(promotion.name);
  if (engine::Label* label = hint.Get()) label->SetText(rewarded ? std::string(kRewardedHint) : std::string());
  if (engine::GameObject* bar = progressBar.Get()) bar->SetActive(rewarded);
  // Zero hides the counter and empties the bar until the stage sends real values.
  SetCountdown(0, 0.0f);
  SetClosable(false);
  GetGameObject().SetActive(true);
}

void HouseAdOverlay::SetCountdown(int seconds, float progress) {
  if (engine::GameObject* circle = counter.Get()) circle->SetActive(seconds > 0);
  // At 0 the old number stays in the hidden label; the next positive value overwrites it.
  if (engine::Label* label = counterText.Get(); label && seconds > 0) label->SetText(std::to_string(seconds));
  if (engine::Image* fill = progressFill.Get()) fill->SetFillAmount(progress);
}

void HouseAdOverlay::SetClosable(bool closable) {
  if (engine::GameObject* button = closeButton.Get()) button->SetActive(closable);
}

void HouseAdOverlay::SetRewardEarned() {
  // Stays until the next Present sets the hint again.
  if (engine::Label* label = hint.Get()) label->SetText(std::string(kRewardedDone));
}

void HouseAdOverlay::Dismiss() { GetGameObject().SetActive(false); }

bool HouseAdOverlay::IsClosable() const {
  // Reads the button's own switch, which Dismiss leaves as it was, so this can be true for a
  // hidden overlay; the stage therefore also checks that an advert is playing.
  const engine::GameObject* button = closeButton.Get();
  return button && button->ActiveSelf();
}

}  // namespace platform
