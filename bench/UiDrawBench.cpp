// UI drawing costs: the demo scene at 540 × 960 with the software renderer,
// with its texts unchanged (nothing is rendered again) and, for comparison,
// with a gauge readout that changes as the frames run.
#include <benchmark/benchmark.h>

#include <string>

#include "AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tools/uidemo/DemoScene.h"
#include "engine/ui/OffscreenTarget.h"
#include "engine/ui/UiSystem.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The target first: it must outlive the textures the UI makes on it.
struct DemoFixture {
  engine::OffscreenTarget target{540, 960};
  engine::World world{1};
  engine::UiSystem& ui = engine::UiSystem::Install(world, std::string(TRITHUC_ASSETS_DIR) + "/resources");

  DemoFixture() {
    uidemo::DemoScene::Build(world);
    world.Step(kFrame);
  }
  void DrawFrame() {
    target.Clear();
    ui.Draw(target.Renderer());
    target.Flush();
  }
};

void BM_DemoDrawUnchangedTexts(benchmark::State& state) {
  DemoFixture demo;
  for (int i = 0; i < 3; ++i) demo.DrawFrame();  // past the first text renders and cache growth
  int textRenders = 0;
  const std::size_t before = bench_support::allocations.load();
  for (auto _ : state) {
    demo.DrawFrame();
    textRenders += demo.ui.LastDrawStats().textRenders;
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["allocs/frame"] = static_cast<double>(bench_support::allocations.load() - before) / frames;
  state.counters["textRenders/frame"] = textRenders / frames;
  state.counters["elements"] = demo.ui.LastDrawStats().elements;
}
BENCHMARK(BM_DemoDrawUnchangedTexts)->Unit(benchmark::kMillisecond);

void BM_DemoStepAndDrawWithASpinningGauge(benchmark::State& state) {
  DemoFixture demo;
  demo.DrawFrame();
  int textRenders = 0;
  for (auto _ : state) {
    demo.world.Step(kFrame);
    demo.DrawFrame();
    textRenders += demo.ui.LastDrawStats().textRenders;
  }
  state.counters["textRenders/frame"] = textRenders / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DemoStepAndDrawWithASpinningGauge)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
