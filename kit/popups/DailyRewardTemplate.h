#pragma once

#include <string_view>

namespace engine {
class World;
}

namespace Pelikit {

// The daily reward popup's templates, "Pelikit/Prefabs/pDailyReward-en" and "-vn": the
// gift on a card with the daily panel and the video-bonus panel, a close button, and the
// reveal (rays, the shaking box, the counted amount, the claim button) over the screen.
class DailyRewardTemplate {
 public:
  // The gift-box pictures the popup picks from, and the rays behind a revealed amount.
  static constexpr std::string_view kGiftBoxes[] = {"Textures/Daily/gift_box_0", "Textures/Daily/gift_box_1",
                                                    "Textures/Daily/gift_box_2"};
  static constexpr std::string_view kSunburst = "Textures/Daily/sunburst";

  // Registers both templates in `world`, keeping any path that already has one.
  static void Register(engine::World& world);
};

}  // namespace Pelikit
