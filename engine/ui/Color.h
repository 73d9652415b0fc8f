#pragma once

#include <optional>
#include <string_view>

namespace engine {

// A colour with opacity, each channel from 0 to 1. Plain value.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  // From 8-bit channels.
  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
  }
  // "#RRGGBB" or "#RRGGBBAA" (the '#' may be left out); none for anything else.
  static std::optional<Color> FromHex(std::string_view text);
  // A colour by its rich-text name ("red", "yellow", "grey"…), or a hex form; none when unknown.
  static std::optional<Color> Parse(std::string_view text);

  // The same colour with opacity `alpha`.
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Channel-wise product (a tint applied to a colour).
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend constexpr bool operator==(Color x, Color y) = default;
};

namespace colors {
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
}  // namespace colors

}  // namespace engine
