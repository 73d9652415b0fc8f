/*
 * Draws every number from one seeded generator, so the same seed and order of calls repeat the
 * same sequence.
 */
#include "engine/core/Random.h"

namespace engine {

Random::Random(std::uint64_t seed) : generator(seed) {}

std::uint64_t Random::RandomSeed() {
  std::random_device device;
  return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

void Random::Seed(std::uint64_t seed) { generator.seed(seed); }

int Random::Range(int lo, int hiExclusive) {
  if (hiExclusive <= lo) return lo;
  // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
  return std::uniform_int_distribution<int>(lo, hiExclusive - 1)(generator);
}

float Random::Range(float lo, float hi) {
  if (hi <= lo) return lo;
  return lo + static_cast<float>(Value()) * (hi - lo);
}

double Random::Value() { return std::generate_canonical<double, 53>(generator); }

}  // namespace engine
