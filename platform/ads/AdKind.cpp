/*
 * Maps advert kinds to their names and back through one table indexed by the enum's value.
 */
#include "platform/ads/AdKind.h"

#include <array>

namespace platform {
namespace {

// The order must match AdKind's enumerators, since both directions cast between index and kind.
constexpr std::array<std::string_view, 3> kNames{"banner", "interstitial", "rewarded"};

}  // namespace

std::string_view AdKindName(AdKind kind) { return kNames[static_cast<std::size_t>(kind)]; }

std::optional<AdKind> ParseAdKind(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<AdKind>(i);
  }
  return std::nullopt;
}

}  // namespace platform
