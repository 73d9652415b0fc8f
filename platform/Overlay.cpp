/*
 * Builds a modal-style screen on its own canvas: a backdrop, a bordered panel with a title, and a
 * close button. Open creates the objects, attaches the Overlay component to the canvas root and
 * records the panel, which callers then fill between the title and button bands. The button and
 * the Escape key both lead to Close, which destroys the root.
 */
#include "platform/Overlay.h"

#include <utility>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace platform {
namespace {

constexpr engine::Color kBackdrop = engine::Color::FromBytes(0, 0, 0, 170);
constexpr engine::Color kPanelBorder = engine::Color::FromBytes(247, 179, 45);
constexpr float kBorder = 6.0f;
constexpr float kTitleSize = 60.0f;
constexpr engine::Vector2 kCloseButtonSize{360.0f, 120.0f};

}  // namespace

Overlay& Overlay::Open(engine::World& world, std::string name, std::string title, engine::Vector2 panelSize) {
  engine::GameObject& root = engine::UiFactory::CreateCanvas(world, std::move(name));
  engine::Image& backdrop =
      engine::UiFactory::CreateImage(root, "imgBackdrop", kBackdrop, engine::Canvas::kReferenceResolution);
  backdrop.GetRect().Stretch();

  // The border extends 6 beyond the panel on each side, so a panel 960 wide gets a border of 972.
  // Its corner radius grows by the same 6, which keeps the rim even around the curves.
  const float corner = engine::UiFactory::kCornerRadius * 2.0f;
  engine::Image& border = engine::UiFactory::CreateImage(
      root, "imgBorder", kPanelBorder, {panelSize.x + 2.0f * kBorder, panelSize.y + 2.0f * kBorder}, {}, corner + kBorder);
  border.SetRaycastTarget(false);
  engine::Image& panelImage =
      engine::UiFactory::CreateImage(root, "pPanel", engine::UiFactory::kPalette.panel, panelSize, {}, corner);

  engine::GameObject& panel = panelImage.GetGameObject();
  // Half of panel height less title band puts the label's centre in the middle of the top band.
  // The close button uses the mirrored formula for the bottom band.
  engine::Label& heading = engine::UiFactory::CreateLabel(panel, "lblTitle", std::move(title), kTitleSize,
                                                          {panelSize.x - 80.0f, kTitleBand - 40.0f},
                                                          {0.0f, (panelSize.y - kTitleBand) * 0.5f});
  heading.SetBold(true);
  heading.SetColor(engine::UiFactory::kPalette.accent);

  // The component must exist before the button is wired, because the click handler is bound to it.
  Overlay& overlay = *root.AddComponent<Overlay>();
  overlay.panel = &panel;
  overlay.panelSize = panelSize;
  engine::Button& close = engine::UiFactory::CreateButton(panel, "btnClose", std::string(kCloseText), kCloseButtonSize,
                                                          {0.0f, (kButtonBand - panelSize.y) * 0.5f});
  close.onClick.Add(&overlay, &Overlay::Close);
  return overlay;
}

void Overlay::Close() {
  // A click and the Escape key can both arrive before the overlay is gone; the flag lets just the
  // first request a destroy.
  if (closing) return;
  closing = true;
  GetWorld().Destroy(&GetGameObject());
}

void Overlay::Update() {
  // Each open overlay polls the key for itself, so with several open, one press reaches them all.
  if (GetWorld().GetKeyboard().IsKeyDown("escape")) Close();
}

}  // namespace platform
