#pragma once

#include <cstdint>

namespace engine {

// Which clock a sequence runs on.
enum class AnimationClock : std::uint8_t { Game, Unscaled };

}  // namespace engine
