#pragma once

#include <array>
#include <cstddef>
#include <utility>

#include "engine/anim/TweenTrack.h"

namespace engine {

// A track over more floats than a FloatTrack holds, read and written through a
// getter and a setter taking a std::array<float, N>. The callables are kept by value,
// so a lambda costs no std::function.
template <std::size_t N, class Get, class Set>
class ValueTrack final : public TweenTrack {
 public:
  using Values = std::array<float, N>;

  // Moves what `get` reads to `to` through `set`.
  ValueTrack(Get get, Set set, Values to) : get(std::move(get)), set(std::move(set)), to(to) {}

  void Begin() override { from = get(); }

  void Apply(double t) override {
    if (t == 1.0) {
      set(to);  // the exact end value, free of rounding
      return;
    }
    Values now;
    for (std::size_t i = 0; i < N; ++i) {
      now[i] = static_cast<float>(from[i] + (static_cast<double>(to[i]) - from[i]) * t);
    }
    set(now);
  }

 private:
  Get get;
  Set set;
  Values from{};
  Values to;
};

}  // namespace engine
