#pragma once

#include <cstdint>

namespace engine {

// Waits and tweens count a deadline as reached within this margin, so that sums
// of fixed steps (60 × 1/60 s) land on the frame the timing tables expect.
inline constexpr double kTimeEpsilon = 1e-6;

// The clock of the frame loop, as components read it.
struct Time {
  double time = 0.0;               // game seconds since start (scaled)
  double deltaTime = 0.0;          // game seconds of this frame (scaled)
  double unscaledTime = 0.0;       // real seconds since start
  double unscaledDeltaTime = 0.0;  // real seconds of this frame
  double timeScale = 1.0;          // factor from real to game time
  std::uint64_t frameCount = 0;    // frames run so far; the first frame is 1
  int targetFrameRate = -1;        // frames per second the window aims at; -1 = display rate
  int vSyncCount = 0;              // 0 = no vertical sync, 1 = every vertical blank
};

}  // namespace engine
