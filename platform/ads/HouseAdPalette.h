#pragma once

#include "engine/ui/Color.h"

namespace platform {

// The colours of the house adverts, shared by the overlay and the banner strip.
struct HouseAdPalette {
  static constexpr engine::Color kBackdrop = engine::Color::FromBytes(14, 18, 36);
  static constexpr engine::Color kCard = engine::Color::FromBytes(30, 38, 72);
  static constexpr engine::Color kStrip = engine::Color::FromBytes(27, 33, 64);
  static constexpr engine::Color kAccent = engine::Color::FromBytes(247, 179, 45);
  static constexpr engine::Color kDarkText = engine::Color::FromBytes(20, 24, 40);
  static constexpr engine::Color kSoftText = engine::Color::FromBytes(200, 205, 225);
  static constexpr engine::Color kFaint = engine::Color::FromBytes(255, 255, 255, 40);
};

}  // namespace platform
