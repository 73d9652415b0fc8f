// Value animation costs. Side by side with a header-only C++ tween library as the
// peer, driven the same way: N quadratic-out float tweens of 1 s, each looping and
// stepped one frame per iteration with its value written to a float in memory, at
// N = 1,000, 10,000 and 64,000; and the creation of 64,000 such tweens once the
// containers have grown (time and heap allocations per tween). Then the engine's own
// mixes: transform tweens on scene objects, and long sequences of joined tweens.
#include <benchmark/benchmark.h>

#include <tweeny/tweeny.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "AllocationCounter.h"
#include "MedianRatioReporter.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kTweens = 10000;
constexpr int kCreated = 64000;

void ReportAllocations(benchmark::State& state, std::size_t before) {
  state.counters["allocs/frame"] = benchmark::Counter(
      static_cast<double>(bench_support::allocations.load() - before) / static_cast<double>(state.iterations()));
}

// The time per tween, from the time per iteration over `count` tweens.
void ReportPerTween(benchmark::State& state, std::int64_t count) {
  state.counters["per_tween"] = benchmark::Counter(static_cast<double>(count),
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}

// An animation system on a clock of its own, advanced one 1/60 s frame at a time.
class Frames {
 public:
  void Step() {
    ++clock.frameCount;
    clock.deltaTime = kFrame;
    clock.unscaledDeltaTime = kFrame;
    clock.time += kFrame;
    clock.unscaledTime += kFrame;
    anim.Update();
  }

  engine::Time clock;
  engine::AnimationSystem anim{clock};
};

engine::Sequence PlayFloat(engine::AnimationSystem& anim, float* value) {
  return anim.Play(engine::Tween::Float(
                       nullptr, [value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 1.0)
                       .SetEase(engine::Ease::OutQuad));
}

tweeny::tween<float> PeerFloat() {
  return tweeny::from(0.0f).to(1.0f).during(1000).via(tweeny::easing::quadraticOut);
}

void BM_Update_Ours(benchmark::State& state, std::size_t count) {
  Frames frames;
  std::vector<float> values(count, 0.0f);
  for (float& value : values) PlayFloat(frames.anim, &value).SetLoops(-1);
  for (int i = 0; i < 3; ++i) frames.Step();  // past the first update of every sequence
  const std::size_t before = bench_support::allocations.load();
  for (auto _ : state) frames.Step();
  benchmark::DoNotOptimize(values.data());
  ReportAllocations(state, before);
  ReportPerTween(state, static_cast<std::int64_t>(count));
}

void BM_Update_Peer(benchmark::State& state, std::size_t count) {
  std::vector<tweeny::tween<float>> tweens;
  tweens.reserve(count);
  for (std::size_t i = 0; i < count; ++i) tweens.push_back(PeerFloat());
  std::vector<float> values(count, 0.0f);
  const auto step = [&] {
    for (std::size_t i = 0; i < count; ++i) {
      values[i] = tweens[i].step(static_cast<float>(kFrame));
      if (tweens[i].progress() >= 1.0f) tweens[i].seek(0.0f, true);  // loops, as ours do
    }
  };
  for (int i = 0; i < 3; ++i) step();
  const std::size_t before = bench_support::allocations.load();
  for (auto _ : state) step();
  benchmark::DoNotOptimize(values.data());
  ReportAllocations(state, before);
  ReportPerTween(state, static_cast<std::int64_t>(count));
}

// Times `create` (kCreated tweens) per tween with the heap allocations it makes;
// `clear` frees them between rounds (untimed), and a first round grows every
// container beforehand.
template <class Create, class Clear>
void TimeCreation(benchmark::State& state, Create create, Clear clear) {
  create();
  clear();
  std::size_t allocations = 0;
  for (auto _ : state) {
    const std::size_t before = bench_support::allocations.load();
    const auto start = Clock::now();
    create();
    const auto taken = Clock::now() - start;
    allocations += bench_support::allocations.load() - before;
    state.SetIterationTime(std::chrono::duration<double>(taken).count() / kCreated);
    clear();
  }
  state.counters["allocs/tween"] =
      benchmark::Counter(static_cast<double>(allocations) / (static_cast<double>(state.iterations()) * kCreated));
}

void BM_Create_Ours(benchmark::State& state) {
  Frames frames;
  std::vector<float> values(kCreated, 0.0f);
  TimeCreation(
      state, [&] { for (float& value : values) PlayFloat(frames.anim, &value); },
      [&] {
        frames.anim.KillAll();
        frames.Step();
      });
}

void BM_Create_Peer(benchmark::State& state) {
  std::vector<tweeny::tween<float>> tweens;
  tweens.reserve(kCreated);
  TimeCreation(
      state, [&] { for (int i = 0; i < kCreated; ++i) tweens.push_back(PeerFloat()); }, [&] { tweens.clear(); });
}

constexpr int kRepetitions = 9;

// Named by their size (not a benchmark argument), so that each pair reads as one name.
BENCHMARK_CAPTURE(BM_Update_Ours, 1000, 1000)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_Update_Peer, 1000, 1000)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_Update_Ours, 10000, 10000)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_Update_Peer, 10000, 10000)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_Update_Ours, 64000, 64000)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_Update_Peer, 64000, 64000)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Create_Ours)->UseManualTime()->Unit(benchmark::kNanosecond)->Iterations(20)
    ->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_Create_Peer)->UseManualTime()->Unit(benchmark::kNanosecond)->Iterations(20)
    ->Repetitions(kRepetitions)->ReportAggregatesOnly(true);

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

int main(int argc, char** argv) {
  bench_support::MedianRatioReporter reporter({
      {"BM_Update_Ours/1000", "BM_Update_Peer/1000", "at most 0.5"},
      {"BM_Update_Ours/10000", "BM_Update_Peer/10000", "at most 0.5"},
      {"BM_Update_Ours/64000", "BM_Update_Peer/64000", "at most 0.5"},
      {"BM_Create_Ours", "BM_Create_Peer", "under 40 ns per tween, 0 allocations"},
  });
  return bench_support::RunWithReporter(argc, argv, reporter);
}
