#pragma once

#include <functional>

namespace questions {

// A uniform random integer from lo to hiExclusive - 1. The game wires it to the
// engine's random generator; tests pass their own.
using RandomRange = std::function<int(int lo, int hiExclusive)>;

}  // namespace questions
