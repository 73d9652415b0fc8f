#pragma once

namespace engine {
class World;
}

namespace uidemo {

// The UI layer's showcase (`trithuc --demo`): a world backdrop seen by the
// camera under a canvas with labels using every rich-text tag in Vietnamese,
// radial and horizontal fills, rounded panels, buttons, a toggle, a drop-down
// and two input fields, each wired to a label that reports what it did.
class DemoScene {
 public:
  // Builds the scene into `world`, which must have its UiSystem.
  static void Build(engine::World& world);
};

}  // namespace uidemo
