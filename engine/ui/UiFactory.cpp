/*
 * Assembles widgets from smaller builders: CreateElement makes the placed object, CreateImage and
 * CreateLabel add a graphic to it, and the widget builders add their behaviour component and child
 * parts on top. The new objects belong to the parent's world. Part sizes are mostly fractions of
 * the widget's height, so a taller widget gets larger text. Parts are made before they are handed
 * to the widget that refers to them.
 */
#include "engine/ui/UiFactory.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

constexpr float kPadding = 24.0f;

// A label that fills its parent and lets the pointer through to the widget.
Label& PartLabel(GameObject& parent, std::string name, std::string text, float fontSize, Color color, TextAlign align,
                 float padding) {
  // The zero size is a placeholder; Fill sets the real extent.
  Label& label = UiFactory::CreateLabel(parent, std::move(name), std::move(text), fontSize, {0.0f, 0.0f});
  UiFactory::Fill(label.GetRect(), padding);
  label.SetColor(color);
  label.SetAlignment(align);
  label.SetWrap(false);
  label.SetRaycastTarget(false);
  return label;
}

}  // namespace

GameObject& UiFactory::CreateCanvas(World& world, std::string name) {
  GameObject& canvas = *world.CreateObject(std::move(name));
  canvas.AddComponent<Canvas>();
  // Further canvases in the same world share the first PointerInput instead of adding another.
  if (!world.FindObjectOfType<PointerInput>(true)) canvas.AddComponent<PointerInput>();
  return canvas;
}

RectTransform& UiFactory::CreateElement(GameObject& parent, std::string name, Vector2 size, Vector2 position) {
  GameObject& object = *parent.GetWorld().CreateObject(std::move(name), &parent);
  RectTransform& rect = RectTransform::Require(object);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return rect;
}

Image& UiFactory::CreateImage(GameObject& parent, std::string name, Color color, Vector2 size, Vector2 position,
                              float cornerRadius) {
  RectTransform& rect = CreateElement(parent, std::move(name), size, position);
  Image& image = *rect.GetGameObject().AddComponent<Image>();
  image.SetColor(color);
  image.SetCornerRadius(cornerRadius);
  return image;
}

Label& UiFactory::CreateLabel(GameObject& parent, std::string name, std::string text, float fontSize, Vector2 size,
                              Vector2 position) {
  RectTransform& rect = CreateElement(parent, std::move(name), size, position);
  Label& label = *rect.GetGameObject().AddComponent<Label>();
  label.SetFontSize(fontSize);
  label.SetColor(kPalette.text);
  label.SetText(std::move(text));
  return label;
}

Button& UiFactory::CreateButton(GameObject& parent, std::string name, std::string text, Vector2 size,
                                Vector2 position) {
  Image& image = CreateImage(parent, std::move(name), kPalette.control, size, position, kCornerRadius);
  GameObject& object = image.GetGameObject();
  Button& button = *object.AddComponent<Button>();
  // A button 80 high gets text of size 32.
  PartLabel(object, "Text", std::move(text), size.y * 0.4f, kPalette.text, TextAlign::MiddleCenter, 8.0f);
  return button;
}

Toggle& UiFactory::CreateToggle(GameObject& parent, std::string name, std::string text, Vector2 size,
                                Vector2 position) {
  // The clear image spans the whole widget, text included, while the box and mark carry the
  // visible look.
  Image& area = CreateImage(parent, std::move(name), colors::kClear, size, position);
  GameObject& object = area.GetGameObject();
  Toggle& toggle = *object.AddComponent<Toggle>();
  const float side = size.y * 0.8f;
  // Offsets run from the parent's centre, so this puts the box flush left: at 300 × 50 the side is
  // 40 and the centre is at -130, which makes the left edge -150.
  Image& box = CreateImage(object, "Box", kPalette.control, {side, side}, {(side - size.x) * 0.5f, 0.0f}, 10.0f);
  Image& mark = CreateImage(box.GetGameObject(), "Mark", kPalette.accent, {side * 0.6f, side * 0.6f}, {}, 6.0f);
  mark.SetRaycastTarget(false);
  // The box stands in as target graphic because the toggle's own image is clear.
  toggle.SetTargetGraphic(&box);
  // A new toggle is off, so this disables the mark straight away.
  toggle.SetMark(&mark);
  Label& label = PartLabel(object, "Label", std::move(text), size.y * 0.5f, kPalette.text, TextAlign::MiddleLeft, 0.0f);
  // Must follow PartLabel, whose Fill set the left inset to 0. With a side of 40 the text starts
  // 52 from the left, 12 past the box.
  label.GetRect().SetOffsetMin({side + kPadding * 0.5f, 0.0f});
  return toggle;
}

Dropdown& UiFactory::CreateDropdown(GameObject& parent, std::string name, std::vector<std::string> options,
                                    Vector2 size, Vector2 position) {
  Image& image = CreateImage(parent, std::move(name), kPalette.control, size, position, kCornerRadius);
  GameObject& object = image.GetGameObject();
  Dropdown& dropdown = *object.AddComponent<Dropdown>();
  Label& caption = PartLabel(object, "Label", "", size.y * 0.45f, kPalette.text, TextAlign::MiddleLeft, kPadding);
  // Caption and arrow both fill the whole box and share it by aligning to opposite sides.
  PartLabel(object, "Arrow", "▼", size.y * 0.35f, kPalette.accent, TextAlign::MiddleRight, kPadding);
  dropdown.SetCaption(&caption);
  Dropdown::ListLook look;
  // The same fraction as the caption, so list entries match the selected text; the other look
  // settings keep their defaults.
  look.fontSize = size.y * 0.45f;
  dropdown.SetListLook(look);
  dropdown.SetOptions(std::move(options));
  return dropdown;
}

InputField& UiFactory::CreateInputField(GameObject& parent, std::string name, std::string placeholder, Vector2 size,
                                        Vector2 position) {
  Image& image = CreateImage(parent, std::move(name), kPalette.field, size, position, kCornerRadius * 0.5f);
  GameObject& object = image.GetGameObject();
  InputField& field = *object.AddComponent<InputField>();
  Label& hint = PartLabel(object, "Placeholder", std::move(placeholder), size.y * 0.45f, kPalette.placeholder,
                          TextAlign::MiddleLeft, kPadding);
  // Same size, alignment and padding as the hint, so typed text appears exactly where the hint
  // stood.
  Label& text = PartLabel(object, "Text", "", size.y * 0.45f, kPalette.fieldText, TextAlign::MiddleLeft, kPadding);
  field.SetPlaceholder(&hint);
  field.SetTextLabel(&text);
  return field;
}

void UiFactory::Fill(RectTransform& rect, float padding) {
  rect.Stretch();
  rect.SetOffsetMin({padding, 0.0f});
  // The right offset is negative because it is measured from the parent's right edge: padding 24
  // in a parent 200 wide leaves 152. Offsets come after Stretch, as they are insets only once the
  // anchors span the parent.
  rect.SetOffsetMax({-padding, 0.0f});
}

}  // namespace engine
