#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace Pelikit {

// Small helpers shared by the kit's parts.
class SUtil {
 public:
  // Shuffles `list` in place: for i from 0 to n − 2, swaps element i with element j,
  // j drawn uniformly from i … n − 1 with `random`. Lists of 0 or 1 elements stay.
  template <class T>
  static void Shuffle(std::vector<T>& list, engine::Random& random) {
    if (list.size() < 2) return;
    const int count = static_cast<int>(list.size());
    for (int i = 0; i + 1 < count; ++i) {
      const int j = random.Range(i, count);
      if (j != i) std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }
  }

  // Shuffles with the current World's random source; without a World the list stays,
  // with a warning.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    engine::World* world = engine::World::Current();
    if (!world) {
      engine::Log::Warning("SUtil::Shuffle needs a World for its random source; the list stays as it is");
      return;
    }
    Shuffle(list, world->GetRandom());
  }

  // `text` without leading and trailing white space.
  static std::string_view Trim(std::string_view text);
  // Whether `text` is empty or white space only.
  static bool IsBlank(std::string_view text) { return Trim(text).empty(); }
};

}  // namespace Pelikit
