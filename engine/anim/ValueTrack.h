#pragma once

#include <array>
#include <cstddef>
#include <utility>

#include "engine/anim/TweenTrack.h"

namespace engine {

// A track over N floats read and written through a getter and a setter. For
// N = 1 they take a plain float; otherwise a std::array<float, N> (a colour is
// N = 4). The callables are kept by value, so a lambda costs no std::function.
template <std::size_t N, class Get, class Set>
class ValueTrack final : public TweenTrack {
 public:
  using Values = std::array<float, N>;

  // Moves what `get` reads to `to` through `set`.
  ValueTrack(Get get, Set set, Values to) : get(std::move(get)), set(std::move(set)), to(to) {}

  void Begin() override { from = Read(); }

  void Apply(double t) override {
    if (t == 1.0) {
      Write(to);  // the exact end value, free of rounding
      return;
    }
    Values now;
    for (std::size_t i = 0; i < N; ++i) {
      now[i] = static_cast<float>(from[i] + (static_cast<double>(to[i]) - from[i]) * t);
    }
    Write(now);
  }

 private:
  Values Read() {
    if constexpr (N == 1) {
      return Values{static_cast<float>(get())};
    } else {
      return get();
    }
  }

  void Write(const Values& values) {
    if constexpr (N == 1) {
      set(values[0]);
    } else {
      set(values);
    }
  }

  Get get;
  Set set;
  Values from{};
  Values to;
};

}  // namespace engine
