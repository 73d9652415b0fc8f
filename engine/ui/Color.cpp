/*
 * Turns text into colours, from hex digits in FromHex or from a fixed name table in Parse, which
 * hands text starting with '#' to FromHex. Both return no value when the text does not fit.
 */
#include "engine/ui/Color.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace engine {
namespace {

// Gives no value for a non-digit, so a bad character is not mistaken for 0.
std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// The colour names rich text accepts.
constexpr std::array<std::pair<std::string_view, Color>, 22> kNamed{{
    {"aqua", Color::FromBytes(0, 255, 255)},      {"black", Color::FromBytes(0, 0, 0)},
    {"blue", Color::FromBytes(0, 0, 255)},        {"brown", Color::FromBytes(165, 42, 42)},
    {"cyan", Color::FromBytes(0, 255, 255)},      {"darkblue", Color::FromBytes(0, 0, 160)},
    {"fuchsia", Color::FromBytes(255, 0, 255)},   {"green", Color::FromBytes(0, 128, 0)},
    {"grey", Color::FromBytes(128, 128, 128)},    {"gray", Color::FromBytes(128, 128, 128)},
    {"lightblue", Color::FromBytes(173, 216, 230)}, {"lime", Color::FromBytes(0, 255, 0)},
    {"magenta", Color::FromBytes(255, 0, 255)},   {"maroon", Color::FromBytes(128, 0, 0)},
    {"navy", Color::FromBytes(0, 0, 128)},        {"olive", Color::FromBytes(128, 128, 0)},
    {"orange", Color::FromBytes(255, 165, 0)},    {"purple", Color::FromBytes(128, 0, 128)},
    {"red", Color::FromBytes(255, 0, 0)},         {"silver", Color::FromBytes(192, 192, 192)},
    {"white", Color::FromBytes(255, 255, 255)},   {"yellow", Color::FromBytes(255, 255, 0)},
}};

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  // Counted after the '#' is gone, so three-digit short forms are refused. The even length also
  // keeps text[i + 1] in range below.
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  // Alpha starts at 255, so six digits give an opaque colour.
  std::array<int, 4> bytes{0, 0, 0, 255};
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const auto high = HexDigit(text[i]), low = HexDigit(text[i + 1]);
    if (!high || !low) return std::nullopt;
    // "80" becomes 8 * 16 + 0 = 128.
    bytes[i / 2] = *high * 16 + *low;
  }
  return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.empty() && text.front() == '#') return FromHex(text);
  std::string lower(text);
  // The cast to unsigned char matters: tolower is undefined for negative values other than EOF.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const auto& [name, color] : kNamed) {
    if (name == lower) return color;
  }
  return std::nullopt;
}

}  // namespace engine
