#pragma once

#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/ui/Color.h"

namespace engine {

class Button;
class Dropdown;
class GameObject;
class Image;
class InputField;
class Label;
class RectTransform;
class Toggle;
class World;

// The colours the UI factory gives widgets.
struct UiPalette {
  Color panel = Color::FromBytes(22, 28, 52);
  Color control = Color::FromBytes(52, 62, 102);
  Color accent = Color::FromBytes(247, 179, 45);
  Color text = colors::kWhite;
  Color field = Color::FromBytes(240, 240, 245);
  Color fieldText = Color::FromBytes(20, 24, 40);
  Color placeholder = Color::FromBytes(130, 134, 150);
};

// Builds the usual widget trees with a plain look, for scene setup code:
// sizes and positions in canvas units, each element anchored at its parent's
// centre. Every builder returns the widget it made; the objects carry the names
// given (a widget's parts carry fixed names: "Text", "Box", "Mark", "Label",
// "Arrow", "Placeholder").
class UiFactory {
 public:
  static constexpr UiPalette kPalette{};
  static constexpr float kCornerRadius = 20.0f;

  // A root object carrying a Canvas, and the scene's PointerInput when it has none yet.
  static GameObject& CreateCanvas(World& world, std::string name = "Canvas");
  // An empty element of `size` whose pivot sits at `position` from the parent's centre.
  static RectTransform& CreateElement(GameObject& parent, std::string name, Vector2 size, Vector2 position = {});
  // A plain coloured rectangle (rounded when `cornerRadius` > 0).
  static Image& CreateImage(GameObject& parent, std::string name, Color color, Vector2 size, Vector2 position = {},
                            float cornerRadius = 0.0f);
  static Label& CreateLabel(GameObject& parent, std::string name, std::string text, float fontSize, Vector2 size,
                            Vector2 position = {});
  // A rounded button with a centred label "Text".
  static Button& CreateButton(GameObject& parent, std::string name, std::string text, Vector2 size,
                              Vector2 position = {});
  // A box "Box" with a mark "Mark" and a label "Label" beside it.
  static Toggle& CreateToggle(GameObject& parent, std::string name, std::string text, Vector2 size,
                              Vector2 position = {});
  // A rounded box with the selected option in "Label" and an arrow "Arrow".
  static Dropdown& CreateDropdown(GameObject& parent, std::string name, std::vector<std::string> options,
                                  Vector2 size, Vector2 position = {});
  // A light rounded field with "Placeholder" and "Text" labels.
  static InputField& CreateInputField(GameObject& parent, std::string name, std::string placeholder, Vector2 size,
                                      Vector2 position = {});
  // Stretches an element over its parent, inset by `padding` on the left and right.
  static void Fill(RectTransform& rect, float padding = 0.0f);
};

}  // namespace engine
