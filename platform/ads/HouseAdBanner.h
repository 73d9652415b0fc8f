#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/ads/Promotion.h"

namespace engine {
class GameObject;
class Label;
class RectTransform;
}  // namespace engine

namespace platform {

class PromotionTile;

// Where a banner strip sits on the canvas.
enum class BannerPlace { Top, Bottom, Centre };

// A house banner: a strip the canvas's width and 150 canvas units high, drawn over the
// game at the top, the bottom or the middle, with a promoted app's picture, its name,
// the label "Quảng cáo" and a call to action. The pointer passes through it.
class HouseAdBanner : public engine::Component {
 public:
  static constexpr float kHeight = 150.0f;

  // Builds the strip, inactive, as `name` under `parent` (a canvas).
  static HouseAdBanner& Build(engine::GameObject& parent, std::string name);

  // Shows `promotion` at `place`.
  void Present(const Promotion& promotion, BannerPlace place);
  // Moves the strip to `place`.
  void Place(BannerPlace place);
  // Takes the strip off the screen.
  void Dismiss();

 private:
  engine::Ref<PromotionTile> tile;
  engine::Ref<engine::Label> name;
  engine::Ref<engine::RectTransform> edge;
};

}  // namespace platform
