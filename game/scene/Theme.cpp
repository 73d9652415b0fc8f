/*
 * Implements the shared drawing helpers as layers over UiFactory. Ringed draws an edge shape with
 * a smaller face on top; cards use it directly, and the secondary, icon and switch buttons through
 * RingedButton. The primary button is a single gold shape instead. Decorative children such as
 * faces, icons and captions give up the pointer, so a click on them reaches the widget they belong
 * to. The child name "Face" links Ringed to CardFace and must stay the same in both.
 */
#include "game/scene/Theme.h"

#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/KeyBinding.h"

namespace {

using engine::Color;
using engine::Vector2;

// Solid bands of the background, from indigo (top) to plum (bottom): plain fills draw
// several times faster than a stretched picture, and 48 steps show no banding.
constexpr int kBackgroundBands = 48;
// Thickness of the edge on each side, so a face is 8 units narrower and lower than its shape.
constexpr float kEdgeWidth = 4.0f;

// Blends each channel linearly, from `from` at t = 0 to `to` at t = 1. Alpha is fixed at 1
// whatever the inputs hold. Halfway from indigo to plum, red is 0.086 + 0.204 * 0.5 = 0.188.
Color Mix(Color from, Color to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t, 1.0f};
}

// A caption label filling its parent, letting the pointer through to the widget.
engine::Label& Caption(engine::GameObject& parent, std::string text, float fontSize, Color color) {
  engine::Label& label = engine::UiFactory::CreateLabel(parent, "Text", std::move(text), fontSize, {0.0f, 0.0f});
  engine::UiFactory::Fill(label.GetRect(), 16.0f);
  label.SetColor(color);
  label.SetWrap(false);
  label.SetRaycastTarget(false);
  return label;
}

// A rounded shape of `edge`'s colour (named `name`, the one the pointer hits) with its
// face, a child "Face" inset by the edge's width, in `face`'s colour.
engine::Image& Ringed(engine::GameObject& parent, std::string name, Vector2 size, Vector2 position, float radius,
                      Color edge, Color face) {
  // The face's radius shrinks by the edge width too, which keeps the ring equally thick around the
  // corners: a card's radius of 36 gives its face 32.
  engine::Image& outer = engine::UiFactory::CreateImage(parent, std::move(name), edge, size, position, radius);
  engine::Image& inner = engine::UiFactory::CreateImage(outer.GetGameObject(), "Face", face,
                                                        {size.x - 2 * kEdgeWidth, size.y - 2 * kEdgeWidth}, {},
                                                        radius - kEdgeWidth);
  inner.SetRaycastTarget(false);
  return outer;
}

// A button on a ringed shape; presses tint the face.
engine::Button& RingedButton(engine::GameObject& parent, std::string name, Vector2 size, Vector2 position,
                             float radius, Color edge, Color face) {
  engine::Image& outer = Ringed(parent, std::move(name), size, position, radius, edge, face);
  engine::Button& button = *outer.GetGameObject().AddComponent<engine::Button>();
  // The outer shape carries the button and takes the pointer, but the tint goes to the face, so
  // the edge keeps its colour during a press.
  button.SetTargetGraphic(&Theme::CardFace(outer));
  return button;
}

}  // namespace

// The returned image is itself clear and only holds the bands, which are anchored by fractions of
// its height and so follow any parent size.
engine::Image& Theme::Background(engine::GameObject& parent, std::string name) {
  engine::Image& image = engine::UiFactory::CreateImage(parent, std::move(name), engine::colors::kClear, {});
  image.GetRect().Stretch();
  // Being the first sibling keeps it behind the parent's other children, even those added before
  // it.
  image.GetGameObject().SetAsFirstSibling();
  for (int i = 0; i < kBackgroundBands; ++i) {
    // Positions divide by 48 and colours by 47. Band 0 covers the top 1/48 in pure indigo, and
    // band 47 ends at the bottom edge in pure plum.
    const float top = static_cast<float>(i) / kBackgroundBands;
    engine::Image& band = engine::UiFactory::CreateImage(
        image.GetGameObject(), "Band", Mix(kIndigo, kPlum, static_cast<float>(i) / (kBackgroundBands - 1)), {});
    band.SetRaycastTarget(false);
    engine::RectTransform& rect = band.GetRect();
    rect.SetAnchors({0.0f, 1.0f - top - 1.0f / kBackgroundBands}, {1.0f, 1.0f - top});
    // A little taller than its share, so that rounding leaves no seam between two bands.
    rect.SetSizeDelta({0.0f, 4.0f});
  }
  return image;
}

engine::Image& Theme::Card(engine::GameObject& parent, std::string name, Vector2 size, Vector2 position, Color face) {
  return Ringed(parent, std::move(name), size, position, kCardRadius, kCardEdge, face);
}

// Works on any shape made by Ringed, buttons included. Falling back to the given image means
// callers get something to colour even if the child or its Image is absent.
engine::Image& Theme::CardFace(engine::Image& card) {
  engine::GameObject* face = card.GetGameObject().FindChild("Face");
  engine::Image* image = face ? face->GetComponent<engine::Image>() : nullptr;
  return image ? *image : card;
}

// Unlike the decorative images here, the veil keeps the pointer setting CreateImage gave it;
// turning that off would let clicks through to the screen behind. Layouts create it before their
// card, so that the card is drawn on top.
engine::Image& Theme::Veil(engine::GameObject& parent, std::string name) {
  engine::Image& veil = engine::UiFactory::CreateImage(parent, std::move(name), kVeil, {});
  veil.GetRect().Stretch();
  return veil;
}

engine::Label& Theme::Text(engine::GameObject& parent, std::string name, std::string text, float fontSize,
                           Vector2 size, Vector2 position) {
  engine::Label& label = engine::UiFactory::CreateLabel(parent, std::move(name), std::move(text), fontSize, size,
                                                        position);
  label.SetColor(kText);
  label.SetRaycastTarget(false);
  return label;
}

// Starts from Text, so it also lets the pointer through, and then replaces the white with gold.
engine::Label& Theme::Title(engine::GameObject& parent, std::string name, std::string text, float fontSize,
                            Vector2 size, Vector2 position) {
  engine::Label& label = Text(parent, std::move(name), std::move(text), fontSize, size, position);
  label.SetColor(kGold);
  label.SetBold(true);
  return label;
}

// The radius of half the height rounds the ends fully, and the caption scales with the height: 150
// gives a radius of 75 and a font size of 57. Each button made here also binds Enter.
engine::Button& Theme::PrimaryButton(engine::GameObject& parent, std::string name, std::string text,
                                     Vector2 position, Vector2 size) {
  engine::Image& face = engine::UiFactory::CreateImage(parent, std::move(name), kGold, size, position, size.y * 0.5f);
  engine::Button& button = *face.GetGameObject().AddComponent<engine::Button>();
  Caption(face.GetGameObject(), std::move(text), size.y * 0.38f, kTextOnGold).SetBold(true);
  MakePrimary(button);
  return button;
}

engine::Button& Theme::SecondaryButton(engine::GameObject& parent, std::string name, std::string text,
                                       Vector2 position, Vector2 size) {
  engine::Button& button = RingedButton(parent, std::move(name), size, position, size.y * 0.5f,
                                        kGold.WithAlpha(0.7f), kInset);
  Caption(button.GetGameObject(), std::move(text), size.y * 0.36f, kGold).SetBold(true);
  return button;
}

// Everything scales with the diameter except the caption's height and gap. At 150 the picture is
// 90 wide and the caption is centred at -111, so its top lies 11 units below the rim.
engine::Button& Theme::IconButton(engine::GameObject& parent, std::string name, std::string_view icon,
                                  std::string caption, Vector2 position, float diameter) {
  engine::Button& button = RingedButton(parent, std::move(name), {diameter, diameter}, position, diameter * 0.5f,
                                        kCardEdge, kCard);
  engine::GameObject& object = button.GetGameObject();
  engine::Image& picture = engine::UiFactory::CreateImage(object, "Icon", kText, {diameter * 0.6f, diameter * 0.6f});
  picture.SetRaycastTarget(false);
  picture.SetSprite(icon);
  // An empty caption creates no label at all, so a "Caption" child exists only when text was
  // given.
  if (!caption.empty()) {
    engine::Label& label = Text(object, "Caption", std::move(caption), kCaptionSize, {diameter * 1.8f, 50.0f},
                                {0.0f, -diameter * 0.5f - 36.0f});
    label.SetColor(kTextDim);
    label.SetWrap(false);
  }
  return button;
}

engine::Button& Theme::SwitchButton(engine::GameObject& parent, std::string name, std::string_view onIcon,
                                    std::string_view offIcon, Vector2 position, float diameter) {
  engine::Button& button = RingedButton(parent, std::move(name), {diameter, diameter}, position, diameter * 0.5f,
                                        kCardEdge, kCard);
  engine::GameObject& object = button.GetGameObject();
  const Vector2 iconSize{diameter * 0.58f, diameter * 0.58f};
  // Both tuples must have one type to share a braced list; the deduction turns the two names,
  // literals of different lengths, into plain character pointers. The pictures lie on the same
  // spot, so both show until one is hidden.
  for (auto [look, icon, colour] : {std::tuple{"gEnable", onIcon, kText}, std::tuple{"gDisable", offIcon, kTextDim}}) {
    engine::Image& picture = engine::UiFactory::CreateImage(object, look, colour, iconSize);
    picture.SetRaycastTarget(false);
    picture.SetSprite(icon);
  }
  return button;
}

// Two key names are needed because the main Enter key and the keypad's are bound separately.
void Theme::MakePrimary(engine::Button& button) { KeyBinding::Bind(button, {"return", "keypad enter"}); }
