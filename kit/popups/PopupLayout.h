#pragma once

#include <string>

#include "engine/core/Vector2.h"
#include "engine/ui/Color.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
class World;
}  // namespace engine

namespace Pelikit {

// The common look of the kit's popup templates: a dimmed cover over the whole screen
// that takes every touch, a rounded card in the middle (the popup's pContainer) with a
// title band, and labels and buttons placed on the card from its centre.
class PopupLayout {
 public:
  static constexpr engine::Color kCard = engine::Color::FromBytes(24, 34, 78);
  static constexpr engine::Color kBand = engine::Color::FromBytes(247, 179, 45);
  static constexpr engine::Color kBandText = engine::Color::FromBytes(40, 24, 6);
  static constexpr engine::Color kPrimary = engine::Color::FromBytes(46, 168, 92);
  static constexpr engine::Color kSecondary = engine::Color::FromBytes(70, 82, 130);

  // A root named `name` stretched over `parent`, carrying the dimmed cover.
  static engine::GameObject& Root(engine::World& world, engine::GameObject* parent, std::string name);
  // The card "pContainer" of `size` on `root`, with the title band at its top.
  static engine::GameObject& Card(engine::GameObject& root, engine::Vector2 size, std::string title);
  // A wrapped, centred label on the card.
  static engine::Label& Text(engine::GameObject& card, std::string name, std::string text, float fontSize,
                             engine::Vector2 size, engine::Vector2 position);
  // A button with its caption, in `color`.
  static engine::Button& Action(engine::GameObject& card, std::string name, std::string caption, engine::Color color,
                                engine::Vector2 size, engine::Vector2 position);
};

}  // namespace Pelikit
