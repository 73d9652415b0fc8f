#pragma once

#include <cstdint>
#include <string_view>

namespace Pelikit {

// The broadcasts the kit's popups make on the listener bus.
class SKitEvents {
 public:
  // An analytics record: ANALYTIS_RECORD with `name`.
  static void Record(std::string_view name);
  // CLICKED_BUTTON with the button's name ("Rate", "More", ...).
  static void Clicked(std::string_view button);
  // FINISHED_DAILY_REWARD with the amount claimed.
  static void ClaimedReward(std::int32_t amount);
};

}  // namespace Pelikit
