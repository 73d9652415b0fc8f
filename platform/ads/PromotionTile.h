#pragma once

#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "platform/ads/Promotion.h"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace platform {

// The picture of a promoted app: its shipped picture, or, when it has none, a rounded
// tile in a colour of its own with the initials of its name.
class PromotionTile : public engine::Component {
 public:
  // Builds the tile, named `name`, under `parent`: a square of `side` canvas units at
  // `position` from the parent's centre.
  static PromotionTile& Build(engine::GameObject& parent, std::string name, float side, engine::Vector2 position);

  // Shows `promotion`'s picture, or its initials.
  void Present(const Promotion& promotion);

  // The first letters of the first two words ("Ghép Chữ Vui" → "GC").
  static std::string Initials(std::string_view name);

 private:
  // Whether the picture at `path` is shipped; looked up on disk once per path.
  bool HasPicture(const std::string& path);

  engine::Ref<engine::Image> picture;
  engine::Ref<engine::Label> initials;
  float side = 0.0f;
  std::map<std::string, bool, std::less<>> shipped;
};

}  // namespace platform
