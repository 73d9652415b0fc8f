// Value animation costs: 10,000 running tweens updated once a frame, alone or
// gathered in sequences, and the heap allocations of a steady frame.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "AllocationCounter.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/World.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kTweens = 10000;

void ReportAllocations(benchmark::State& state, std::size_t before) {
  state.counters["allocs/frame"] = benchmark::Counter(
      static_cast<double>(bench_support::allocations.load() - before) / static_cast<double>(state.iterations()));
}

// Every tween alone in its own looping sequence, on its own object: the most
// sequences the system can be asked to run.
void BM_TenThousandTransformTweensAlone(benchmark::State& state) {
  engine::World world(1);
  engine::AnimationSystem& anim = engine::AnimationSystem::Install(world);
  anim.SetDefaultEase(engine::Ease::Linear);
  for (int i = 0; i < kTweens; ++i) {
    engine::GameObject* object = world.CreateObject("moving");
    anim.Play(engine::TransformTweens::MoveLocalX(*object, 100.0f, 0.5 + (i % 7) * 0.25)).SetLoops(-1);
  }
  for (int i = 0; i < 3; ++i) world.Step(kFrame);  // past the first update of every sequence
  const std::size_t before = bench_support::allocations.load();
  for (auto _ : state) world.Step(kFrame);
  ReportAllocations(state, before);
  state.counters["tweens"] = kTweens;
}
BENCHMARK(BM_TenThousandTransformTweensAlone)->Unit(benchmark::kMicrosecond);

// 100 looping sequences of 100 tweens each (appended and joined), over plain
// floats through std::function, with a per-update step.
void BM_HundredSequencesOfHundredFloatTweens(benchmark::State& state) {
  engine::World world(1);
  engine::AnimationSystem& anim = engine::AnimationSystem::Install(world);
  std::vector<float> values(kTweens, 0.0f);
  int updates = 0;
  engine::GameObject* owner = world.CreateObject("owner");
  for (int s = 0; s < 100; ++s) {
    engine::Sequence sequence = anim.CreateSequence().SetLoops(-1).OnUpdate(owner, [&updates] { ++updates; });
    for (int t = 0; t < 100; ++t) {
      float* value = &values[static_cast<std::size_t>(s * 100 + t)];
      std::function<float()> get = [value] { return *value; };
      std::function<void(float)> set = [value](float v) { *value = v; };
      engine::Tween tween = engine::Tween::Float(nullptr, get, set, 1.0f, 1.0).SetEase(engine::Ease::InOutCubic);
      if (t % 2 == 0) {
        sequence.Append(std::move(tween));
      } else {
        sequence.Join(std::move(tween));
      }
    }
  }
  for (int i = 0; i < 3; ++i) world.Step(kFrame);
  const std::size_t before = bench_support::allocations.load();
  for (auto _ : state) world.Step(kFrame);
  ReportAllocations(state, before);
  benchmark::DoNotOptimize(updates);
}
BENCHMARK(BM_HundredSequencesOfHundredFloatTweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
