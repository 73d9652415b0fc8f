#pragma once

#include <string_view>

namespace engine {
class World;
}

namespace Pelikit {

// The suggestion popup's templates for a portrait app ("Pelikit/Prefabs/pSuggest-vertical")
// and a landscape one ("-horizontal"): the media (picture or video) beside the app's
// name, a store button and a close button. Their texts are set when the popup shows.
class SuggestPopupTemplates {
 public:
  static constexpr std::string_view kVertical = "Pelikit/Prefabs/pSuggest-vertical";
  static constexpr std::string_view kHorizontal = "Pelikit/Prefabs/pSuggest-horizontal";

  // Registers both templates in `world`, keeping any path that already has one.
  static void Register(engine::World& world);
};

}  // namespace Pelikit
