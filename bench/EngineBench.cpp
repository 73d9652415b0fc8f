// Frame loop costs: an idle frame over many per-frame components, many pending
// timed routines, and the heap allocations of a steady frame.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

class Ticker : public engine::Component {
 public:
  int ticks = 0;

 protected:
  void Update() override { ++ticks; }
};

class Host : public engine::Component {};

engine::Routine LongWait() { co_await engine::WaitSeconds{1e9}; }

void BM_IdleFrameThousandComponents(benchmark::State& state) {
  engine::World world(1);
  for (int i = 0; i < 1000; ++i) world.CreateObject("ticker")->AddComponent<Ticker>();
  for (int i = 0; i < 3; ++i) world.Step(kFrame);  // past Start and the first list growth
  const std::size_t before = bench_support::allocations.load();
  for (auto _ : state) world.Step(kFrame);
  state.counters["allocs/frame"] = benchmark::Counter(
      static_cast<double>(bench_support::allocations.load() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_IdleFrameThousandComponents)->Unit(benchmark::kMicrosecond);

void BM_TenThousandTimedRoutines(benchmark::State& state) {
  engine::World world(1);
  Host* host = world.CreateObject("host")->AddComponent<Host>();
  for (int i = 0; i < 10000; ++i) host->StartRoutine(LongWait());
  world.Step(kFrame);
  const std::size_t before = bench_support::allocations.load();
  for (auto _ : state) world.Step(kFrame);
  state.counters["allocs/frame"] = benchmark::Counter(
      static_cast<double>(bench_support::allocations.load() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TenThousandTimedRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
