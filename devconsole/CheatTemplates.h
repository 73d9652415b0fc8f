#pragma once

#include <string_view>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace devconsole {

class CheatActiveButton;

// The developer console's UI templates and its hold area. The cheat button's template
// ("Prefabs/btnCheat") is a canvas of its own holding the floating button
// "btnCheatTool" and the method-invocation popup "pCheatPopup"; the two overlays are
// canvases of their own too, so that each draws over the game as a whole.
class CheatTemplates {
 public:
  // The log console ("LOG_CONSOLE") and the frame-rate display ("FPS_DISPLAY").
  static constexpr std::string_view kLogConsole = "Prefabs/LogConsole";
  static constexpr std::string_view kFrameRateDisplay = "Prefabs/FrameRateDisplay";
  // One entry of the popup's operation list, and one parameter input row.
  static constexpr std::string_view kMethodItem = "Prefabs/CheatMethodItem";
  static constexpr std::string_view kInputItem = "Prefabs/CheatInputItem";
  // The hold area's object name and side, in canvas units.
  static constexpr std::string_view kHoldAreaName = "CHEAT_ACTIVE_AREA";
  static constexpr float kHoldAreaSide = 160.0f;

  // Registers the templates in `world`'s registry; a path that has a builder keeps it.
  static void Register(engine::World& world);
  // Adds the invisible hold area to the top-left corner of `parent` (a canvas or a
  // screen filling it), as its last child.
  static CheatActiveButton& AddHoldArea(engine::GameObject& parent);
};

}  // namespace devconsole
