#pragma once

#include <cstddef>
#include <string_view>

namespace Pelikit {

// The kit's bus events, in declaration order; the payload each carries is in the
// comment. The numbers are internal: never stored, sent or shown.
enum class SListenType {
  ADS_CLICKED_ADS,          // nothing: the user left the app through an interstitial
  ADS_BANNER_LOADED,        // nothing
  ADS_BANNER_SHOW,          // not broadcast
  ADS_INTERSITITIAL_SHOW,   // nothing
  ADS_INTERSITITIAL_CLOSE,  // nothing
  ADS_VIDEO_SHOWING,        // nothing
  ADS_VIDEO_FAILED,         // nothing
  ADS_VIDEO_FINISHED,       // nothing: the viewer earned the reward
  ADS_VIDEO_SKIPED,         // nothing
  ADS_VIDEO_CLOSED,         // nothing
  ADS_VIDEO_REWARDED,       // boolean: the reward was earned
  ANALYTIS_RECORD,          // text: an analytics event name
  ANY_ACTION,               // not broadcast
  CLICKED_BUTTON,           // text: "Rate", "Facebook", "Feedback" or "More"
  FINISHED_DAILY_REWARD,    // 32-bit integer: the reward value claimed
};

// The number of event types.
inline constexpr std::size_t kSListenTypeCount = static_cast<std::size_t>(SListenType::FINISHED_DAILY_REWARD) + 1;

// The enumerator's name ("ADS_VIDEO_REWARDED"), as the trace writes it.
std::string_view SListenTypeName(SListenType type);

}  // namespace Pelikit
