// The play screen's costs on the main thread, in the whole game started headless: a
// question shown (the draw from the database, the labels, the countdown's start), and a
// frame of the play screen drawn at 1080 × 1920 off-screen with its texts unchanged.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "AllocationCounter.h"
#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/OffscreenTarget.h"
#include "engine/ui/UiSystem.h"
#include "game/AnalyticManager.h"
#include "game/AudioManager.h"
#include "game/EventManager.h"
#include "game/GameManager.h"
#include "game/GameStartup.h"
#include "game/MainScene.h"
#include "game/PlayPanel.h"
#include "kit/core/SDataManager.h"
#include "kit/core/SListenerManager.h"
#include "kit/core/SLogger.h"
#include "kit/manager/SManager.h"
#include "questions/DataManager.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kLevel = 7;

// Each run starts the game anew, as a process start would.
void ResetSingletons() {
  Pelikit::SManager::ResetForTests();
  Pelikit::SListenerManager::ResetForTests();
  Pelikit::SDataManager::ResetForTests();
  Pelikit::SLogger::DestroyInstance();
  GameManager::ResetForTests();
  DataManager::ResetForTests();
  AudioManager::ResetForTests();
  EventManager::ResetForTests();
  AnalyticManager::ResetForTests();
}

void Step(engine::World& world, int frames) {
  for (int i = 0; i < frames; ++i) world.Step(kFrame);
}

// The game started headless in a scratch folder, past its splash, with a game on the play
// screen; `body` runs inside the app's run, before its frames would begin.
void InGame(const std::function<void(engine::World&, PlayPanel&)>& body) {
  ResetSingletons();
  const fs::path folder = fs::temp_directory_path() / ("trithuc-playbench-" + std::to_string(getpid()));
  fs::remove_all(folder);
  engine::AppOptions options;
  options.headless = true;
  options.seed = 1;
  options.dataDir = (folder / "data").string();
  options.cacheDir = (folder / "cache").string();
  engine::AppInfo info = engine::AppInfo::Named("trithuc", "The play screen's benchmarks.", TRITHUC_ASSETS_DIR);
  info.package = fs::path(TRITHUC_SHIPPED_DATABASE).parent_path().parent_path();
  {
    engine::App app(info, options);
    app.Run([&body](engine::App& started) {
      GameStartup::Start(started);
      engine::World& world = started.GetWorld();
      Step(world, 4 * 60);
      world.FindObjectOfType<MainScene>(true)->ShowPlayPanel();
      Step(world, 2);
      body(world, *world.FindObjectOfType<PlayPanel>(true));
      started.RequestQuit();
    });
  }
  ResetSingletons();
  fs::remove_all(folder);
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
