#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {
class Label;
class World;
}

namespace platform {

// An overlay of ours above the game (the share sheet, the game service's screens): a
// canvas of its own made as the last root, so that it draws over everything; a dimmed
// backdrop that stops every touch; a centred panel "pPanel" with a title "lblTitle" at
// its top and a close button "btnClose" at its bottom. Escape closes it too. Closing
// destroys it at the end of the frame.
class Overlay : public engine::Component {
 public:
  // The close button's text.
  static constexpr std::string_view kCloseText = "Đóng";
  // Room the title and the close button take at the panel's top and bottom.
  static constexpr float kTitleBand = 170.0f;
  static constexpr float kButtonBand = 190.0f;

  // Builds an overlay whose root is named `name`, with a panel of `panelSize`.
  static Overlay& Open(engine::World& world, std::string name, std::string title, engine::Vector2 panelSize);

  // Where the content goes: the panel, its origin at its centre.
  engine::GameObject& Panel() const { return *panel; }
  // The panel's size, as opened.
  engine::Vector2 PanelSize() const { return panelSize; }
  // Destroys the overlay at the end of the frame; nothing when already closing.
  void Close();
  // From Close on.
  bool IsClosing() const { return closing; }

 protected:
  // Escape closes.
  void Update() override;

 private:
  engine::Ref<engine::GameObject> panel;
  engine::Vector2 panelSize;
  bool closing = false;
};

}  // namespace platform
