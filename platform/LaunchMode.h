#pragma once

namespace platform {

// Whether the desktop helpers really run. Headless runs (tests, CI) start nothing: the
// trace shows what would have been started.
enum class LaunchMode { Spawn, TraceOnly };

}  // namespace platform
