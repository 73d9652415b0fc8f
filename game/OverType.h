#pragma once

#include <cstdint>

// Why a game ends.
enum class OverType : std::int32_t {
  None = 0,          // no reason; never passed by the game
  Out_Time = 1,      // the countdown of a question ran out
  Wrong_Answer = 2,  // the player chose a wrong answer
  Ads_Failed = 3,    // the revive video did not grant its reward
};
