/*
 * Builds a banner strip from engine UI objects once and then reuses it: Build leaves it inactive,
 * Present fills and shows it, Place moves it and Dismiss hides it. The picture, name and accent
 * line are held in Refs that Build sets, tested for null before use. The tag and the call to
 * action keep their fixed text.
 */
#include "platform/ads/HouseAdBanner.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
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

engine::Label& LeftLabel(engine::GameObject& parent, std::string name, std::string text, float fontSize,
                         engine::Vector2 size, engine::Vector2 position, engine::Color colour, bool bold) {
  engine::Label& label =
      engine::UiFactory::CreateLabel(parent, std::move(name), std::move(text), fontSize, size, position);
  label.SetAlignment(engine::TextAlign::MiddleLeft);
  label.SetWrap(false);
  label.SetColor(colour);
  label.SetBold(bold);
  return label;
}

}  // namespace

HouseAdBanner& HouseAdBanner::Build(engine::GameObject& parent, std::string name) {
  engine::GameObject& root = *parent.GetWorld().CreateObject(std::move(name), &parent);
  engine::RectTransform& rect = engine::RectTransform::Require(root);
  // Anchors from 0 to 1 across with a size delta of 0 give the parent's width; the equal vertical
  // anchors make kHeight the whole height.
  rect.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
  rect.SetSizeDelta({0.0f, kHeight});
  root.AddComponent<engine::Image>()->SetColor(Palette::kStrip);
  root.AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
  engine::Image& edge = engine::UiFactory::CreateImage(root, "pEdge", Palette::kAccent, {}, {});
  // Only the thickness is set here; Place later supplies the line's anchors and pivot.
  edge.GetRect().SetSizeDelta({0.0f, 4.0f});

  auto* banner = root.AddComponent<HouseAdBanner>();
  banner->edge = &edge.GetRect();
  banner->tile = &PromotionTile::Build(root, "imgBannerPicture", 110.0f, {-460.0f, 0.0f});
  banner->name = &LeftLabel(root, "lblBannerName", "", 46.0f, {560.0f, 60.0f}, {-110.0f, 22.0f},
                            engine::colors::kWhite, true);
  LeftLabel(root, "lblBannerTag", "Quảng cáo", 30.0f, {560.0f, 44.0f}, {-110.0f, -36.0f}, Palette::kSoftText, false);
  engine::Image& action =
      engine::UiFactory::CreateImage(root, "pBannerAction", Palette::kAccent, {230.0f, 90.0f}, {395.0f, 0.0f}, 45.0f);
  engine::Label& cta = engine::UiFactory::CreateLabel(action.GetGameObject(), "Text", "Tải ngay", 38.0f, {});
  engine::UiFactory::Fill(cta.GetRect());
  cta.SetColor(Palette::kDarkText);
  cta.SetBold(true);
  root.SetActive(false);
  return *banner;
}

// Placing and filling come before activation, so the strip doesn't appear with its previous place
// or promotion.
void HouseAdBanner::Present(const Promotion& promotion, BannerPlace place) {
  Place(place);
  if (PromotionTile* picture = tile.Get()) picture->Present(promotion);
  if (engine::Label* label = name.Get()) label->SetText(promotion.name);
  GetGameObject().SetActive(true);
}

void HouseAdBanner::Place(BannerPlace place) {
  engine::RectTransform* rect = GetGameObject().GetComponent<engine::RectTransform>();
  if (rect) {
    // One value serves as anchor and pivot, so the strip's own edge meets the same canvas edge: 1
    // aligns top with top, 0 bottom with bottom, 0.5 centre with centre. The zero position then
    // leaves no offset.
    const float y = place == BannerPlace::Top ? 1.0f : place == BannerPlace::Bottom ? 0.0f : 0.5f;
    rect->SetAnchors({0.0f, y}, {1.0f, y});
    rect->SetPivot({0.5f, y});
    rect->SetAnchoredPosition({});
  }
  // The accent line runs along the side that faces the game.
  if (engine::RectTransform* line = edge.Get()) {
    // A top strip gets its line at its lower edge (0), a bottom or centre strip at its upper edge
    // (1).
    const float y = place == BannerPlace::Top ? 0.0f : 1.0f;
    line->SetAnchors({0.0f, y}, {1.0f, y});
    line->SetPivot({0.5f, y});
    line->SetAnchoredPosition({});
  }
}

void HouseAdBanner::Dismiss() { GetGameObject().SetActive(false); }

}  // namespace platform
