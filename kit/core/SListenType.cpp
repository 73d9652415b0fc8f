/*
 * Turns a bus event type into its printable name through a table laid out in declaration order.
 */
#include "kit/core/SListenType.h"

#include <array>

namespace Pelikit {

std::string_view SListenTypeName(SListenType type) {
  // A new event needs its name at the same position here; a name left out compiles and shifts
  // later ones.
  static constexpr std::array<std::string_view, kSListenTypeCount> kNames = {
      "ADS_CLICKED_ADS",
      "ADS_BANNER_LOADED",
      "ADS_BANNER_SHOW",
      "ADS_INTERSITITIAL_SHOW",
      "ADS_INTERSITITIAL_CLOSE",
      "ADS_VIDEO_SHOWING",
      "ADS_VIDEO_FAILED",
      "ADS_VIDEO_FINISHED",
      "ADS_VIDEO_SKIPED",
      "ADS_VIDEO_CLOSED",
      "ADS_VIDEO_REWARDED",
      "ANALYTIS_RECORD",
      "ANY_ACTION",
      "CLICKED_BUTTON",
      "FINISHED_DAILY_REWARD",
  };
  const auto index = static_cast<std::size_t>(type);
  return index < kNames.size() ? kNames[index] : std::string_view("UNKNOWN");
}

}  // namespace Pelikit
