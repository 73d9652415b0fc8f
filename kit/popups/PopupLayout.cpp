/*
 * Builds the shared pieces of a popup's look, each call adding to what the one before returned:
 * Root makes the covered screen, Card puts the titled panel on it, and Text and Action place
 * labels and buttons on that card. Nothing is kept between calls; the objects belong to the
 * world's tree and the callers get references to them.
 */
#include "kit/popups/PopupLayout.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace Pelikit {
namespace {

// Black at 170 of 255, about two thirds opaque, so the game stays faintly visible behind a popup.
constexpr engine::Color kCover = engine::Color::FromBytes(0, 0, 0, 170);
constexpr float kCardCorner = 40.0f;
constexpr float kBandHeight = 140.0f;
constexpr float kTitleSize = 60.0f;

}  // namespace

engine::GameObject& PopupLayout::Root(engine::World& world, engine::GameObject* parent, std::string name) {
  engine::GameObject& root = *world.CreateObject(std::move(name), parent);
  engine::RectTransform::Require(root).Stretch();
  root.AddComponent<engine::Image>()->SetColor(kCover);
  return root;
}

engine::GameObject& PopupLayout::Card(engine::GameObject& root, engine::Vector2 size, std::string title) {
  engine::GameObject& card = engine::UiFactory::CreateImage(root, "pContainer", kCard, size, {}, kCardCorner).GetGameObject();
  // Positions count from the card's centre, so half the height difference brings the band flush
  // with the top edge: for a card 900 high, (900 - 140) * 0.5 = 380, and the band's upper edge is
  // at 380 + 70 = 450, half the card.
  engine::Image& band = engine::UiFactory::CreateImage(card, "pTitle", kBand, {size.x, kBandHeight},
                                                       {0.0f, (size.y - kBandHeight) * 0.5f}, kCardCorner);
  engine::Label& caption = engine::UiFactory::CreateLabel(band.GetGameObject(), "lblTitle", std::move(title), kTitleSize, {});
  engine::UiFactory::Fill(caption.GetRect(), 24.0f);
  caption.SetBold(true);
  caption.SetColor(kBandText);
  caption.SetAlignment(engine::TextAlign::MiddleCenter);
  caption.SetRaycastTarget(false);
  return card;
}

engine::Label& PopupLayout::Text(engine::GameObject& card, std::string name, std::string text, float fontSize,
                                 engine::Vector2 size, engine::Vector2 position) {
  // `size` also sets the width at which the text wraps.
  engine::Label& label = engine::UiFactory::CreateLabel(card, std::move(name), std::move(text), fontSize, size, position);
  label.SetAlignment(engine::TextAlign::MiddleCenter);
  label.SetWrap(true);
  label.SetRaycastTarget(false);
  return label;
}

engine::Button& PopupLayout::Action(engine::GameObject& card, std::string name, std::string caption,
                                    engine::Color color, engine::Vector2 size, engine::Vector2 position) {
  engine::Button& button = engine::UiFactory::CreateButton(card, std::move(name), std::move(caption), size, position);
  // Needs CreateButton to have put an Image on the button's own object, as the result is used
  // without a null check.
  button.GetGameObject().GetComponent<engine::Image>()->SetColor(color);
  return button;
}

}  // namespace Pelikit
