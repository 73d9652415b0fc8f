#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The engine's one random source. Seeded by --seed for repeatable runs.
class Random {
 public:
  explicit Random(std::uint64_t seed);

  // A fresh seed from the operating system, for runs without --seed.
  static std::uint64_t RandomSeed();

  void Seed(std::uint64_t seed);
  // Uniform integer in [lo, hiExclusive); lo when the range is empty.
  int Range(int lo, int hiExclusive);
  // Uniform float in [lo, hi); lo when the range is empty.
  float Range(float lo, float hi);
  // Uniform in [0, 1).
  double Value();

 private:
  std::mt19937_64 generator;
};

}  // namespace engine
