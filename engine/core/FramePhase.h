#pragma once

namespace engine {

// The places in a frame where engine systems outside the core plug in.
// A frame runs: Input hooks, component Start and Update, routines, Animation
// hooks, Draw hooks, end-of-frame routines, deferred destruction, Flush hooks.
enum class FramePhase { Input, Animation, Draw, Flush };

}  // namespace engine
