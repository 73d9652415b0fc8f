#pragma once

#include <string_view>

#include "engine/core/TemplateRegistry.h"

namespace engine {
class World;
}

namespace Pelikit {

// The kit's own UI templates: the popup container, the toast in its two layouts, and the
// popups' templates (ServicePopupTemplates, DailyRewardTemplate, SuggestPopupTemplates).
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
  // Registers `builder` for `path` unless the path has one already.
  static void RegisterMissing(engine::World& world, std::string_view path, engine::TemplateRegistry::Builder builder);
};

}  // namespace Pelikit
