// The play screen's costs on the main thread, in the whole game started headless: a
// question shown (the draw from the database, the labels, the countdown's start), and a
// frame of the play screen drawn at 1080 × 1920 off-screen with its texts unchanged.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

#include "AllocationCounter.h"
#include "HeadlessGame.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/OffscreenTarget.h"
#include "engine/ui/UiSystem.h"
#include "game/GameManager.h"
#include "game/MainScene.h"
#include "game/PlayPanel.h"

namespace {

using bench::Step;
using Clock = std::chrono::steady_clock;

constexpr int kLevel = 7;

// The game on the play screen; `body` runs inside the app's run.
void InGame(const std::function<void(engine::World&, PlayPanel&)>& body) {
  bench::RunHeadlessGame("playbench", {}, [&body](engine::World& world) {
    world.FindObjectOfType<MainScene>(true)->ShowPlayPanel();
    Step(world, 2);
    body(world, *world.FindObjectOfType<PlayPanel>(true));
  });
}

// ShowLevel as the next question comes (announcement aside), timed alone; a frame runs
// untimed between two, so that the replaced counts are freed as in play.
void BM_QuestionShown(benchmark::State& state) {
  InGame([&state](engine::World& world, PlayPanel& play) {
    GameManager::Instance()->CurLevel = kLevel;
    for (auto _ : state) {
      const Clock::time_point start = Clock::now();
      play.ShowLevel(true, false);
      state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
      Step(world, 1);
    }
  });
}
BENCHMARK(BM_QuestionShown)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The play screen with a question on it, drawn again and again with nothing changed.
void BM_PlayFrameDrawnUnchanged(benchmark::State& state) {
  engine::OffscreenTarget target(1080, 1920);
  InGame([&state, &target](engine::World& world, PlayPanel& play) {
    play.ShowLevel(true, false);
    Step(world, 1);
    engine::UiSystem& ui = *world.GetService<engine::UiSystem>();
    const auto draw = [&] {
      target.Clear();
      ui.Draw(target.Renderer());
      target.Flush();
    };
    for (int i = 0; i < 3; ++i) draw();  // past the first text renders and cache growth
    int textRenders = 0;
    const std::size_t before = bench_support::allocations.load();
    for (auto _ : state) {
      draw();
      textRenders += ui.LastDrawStats().textRenders;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs/frame"] = static_cast<double>(bench_support::allocations.load() - before) / frames;
    state.counters["textRenders/frame"] = textRenders / frames;
    state.counters["elements"] = ui.LastDrawStats().elements;
  });
}
BENCHMARK(BM_PlayFrameDrawnUnchanged)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
