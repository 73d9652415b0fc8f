#pragma once

#include <string_view>

namespace engine {
class World;
}

namespace Pelikit {

// The kit's own UI templates: the popup container and the toast in its two layouts.
class KitTemplates {
 public:
  // The popup container (outside the kit's folder).
  static constexpr std::string_view kContainer = "Prefabs/S_Container";
  // The toast of a portrait app, and of a landscape one.
  static constexpr std::string_view kToastVertical = "Pelikit/Prefabs/pToast-vertical";
  static constexpr std::string_view kToastHorizontal = "Pelikit/Prefabs/pToast-horizontal";

  // Registers the templates in `world`'s registry. A path that already has a builder
  // keeps it, so a game may bring its own layout for any of them.
  static void Register(engine::World& world);
};

}  // namespace Pelikit
