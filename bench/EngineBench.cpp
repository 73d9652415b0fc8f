// Frame loop costs: an idle frame over many per-frame components (which must not
// allocate), many pending timed routines, and the end-of-frame write of a changed
// preference store.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/PreferenceStore.h"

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

// The allocations per iteration since `before`; a steady frame that allocates fails the run.
void ReportAllocations(benchmark::State& state, std::size_t before, bool mustBeNone) {
  const std::size_t made = bench_support::allocations.load() - before;
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(made) / static_cast<double>(state.iterations()));
  if (mustBeNone && made > 0) state.SkipWithError("an idle frame allocated");
}

void BM_IdleFrameThousandComponents(benchmark::State& state) {
  engine::World world(1);
  for (int i = 0; i < 1000; ++i) world.CreateObject("ticker")->AddComponent<Ticker>();
  for (int i = 0; i < 3; ++i) world.Step(kFrame);  // past Start and the first list growth
  const std::size_t before = bench_support::allocations.load();
  for (auto _ : state) world.Step(kFrame);
  ReportAllocations(state, before, true);
}
BENCHMARK(BM_IdleFrameThousandComponents)->Unit(benchmark::kMicrosecond);

void BM_TenThousandTimedRoutines(benchmark::State& state) {
  engine::World world(1);
  Host* host = world.CreateObject("host")->AddComponent<Host>();
  for (int i = 0; i < 10000; ++i) host->StartRoutine(LongWait());
  world.Step(kFrame);
  const std::size_t before = bench_support::allocations.load();
  for (auto _ : state) world.Step(kFrame);
  ReportAllocations(state, before, true);
}
BENCHMARK(BM_TenThousandTimedRoutines)->Unit(benchmark::kMicrosecond);

// A store of 50 keys, one of them changed, written as the end of a frame writes it:
// a temporary file, synced, renamed over the store, the folder synced.
void BM_PreferenceFlushFiftyKeys(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "trithuc-bench-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::filesystem::path folder = pattern;
  {
    engine::PreferenceStore store(folder / "preferences.json");
    for (int i = 0; i < 50; ++i) store.SetInt("KEY_" + std::to_string(i), i);
    store.Flush();
    std::int32_t value = 0;
    for (auto _ : state) {
      store.SetInt("KEY_0", ++value);
      if (!store.Flush()) state.SkipWithError("the store could not be written");
    }
  }
  std::error_code error;
  std::filesystem::remove_all(folder, error);
}
BENCHMARK(BM_PreferenceFlushFiftyKeys)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
