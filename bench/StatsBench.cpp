// The statistics screen opened over the menu with 10,000 finished games kept: the
// history read, the figures worked out and the charts laid out (target: under 20 ms),
// and the same with the screen's first frame drawn at 1080 × 1920 off-screen.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "HeadlessGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/OffscreenTarget.h"
#include "engine/ui/UiSystem.h"
#include "game/GameHistoryStore.h"
#include "game/MenuPanel.h"
#include "game/StatsPanel.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

using bench::Step;
constexpr int kGames = 10'000;

// Games of every kind: levels, scores, endings and helps vary; as many answers as the level.
GameRecord Game(int i) {
  GameRecord game;
  game.level = i * 7 % 15 + 1;
  game.ending = game.level == 15 ? GameEnding::Won : static_cast<GameEnding>(i % 3);
  game.score = game.level * 250 + i % 97;
  game.helpsUsed = {i % 2 == 0, i % 3 == 0, i % 5 == 0, i % 7 == 0};
  game.revived = i % 4 == 0;
  game.endTime = 1'700'000'000 + i * 300;
  game.answerMilliseconds.assign(static_cast<std::size_t>(game.level), 4000 + i % 20'000);
  return game;
}

// The history kept once for every run of the program, in a file copied into each data
// folder. It is written in memory-backed /dev/shm where there is one: each game is a
// synced transaction, and ten thousand of them take a minute on a disk.
const fs::path& SeededHistory() {
  static const fs::path file = [] {
    const fs::path scratch = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    const fs::path seeded = scratch / ("trithuc-statsbench-" + std::to_string(getpid()) + ".sqlite");
    fs::remove(seeded);
    GameHistoryStore store(seeded);
    for (int i = 0; i < kGames; ++i) store.Add(Game(i));
    return seeded;
  }();
  return file;
}

// The game on the menu, with the seeded history in its data folder; `body` runs inside
// the app's run.
void OnMenu(const std::function<void(engine::World&, MenuPanel&)>& body) {
  bench::RunHeadlessGame(
      "statsbench", [](const fs::path& data) { fs::copy_file(SeededHistory(), data / "leaderboard.sqlite"); },
      [&body](engine::World& world) { body(world, *world.FindObjectOfType<MenuPanel>(true)); });
}

// The stats button's handler, timed alone; the screen is closed untimed between two.
void BM_StatsScreenOpened(benchmark::State& state) {
  OnMenu([&state](engine::World& world, MenuPanel& menu) {
    for (auto _ : state) {
      const Clock::time_point start = Clock::now();
      menu.OnStatsButton();
      state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
      if (world.FindObjectOfType<StatsPanel>()->Stats().played != kGames) state.SkipWithError("history not read");
      menu.pStats->SetActive(false);
      Step(world, 1);
    }
  });
}
BENCHMARK(BM_StatsScreenOpened)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same, with the screen's first frame drawn.
void BM_StatsScreenOpenedAndDrawn(benchmark::State& state) {
  engine::OffscreenTarget target(1080, 1920);
  OnMenu([&state, &target](engine::World& world, MenuPanel& menu) {
    engine::UiSystem& ui = *world.GetService<engine::UiSystem>();
    for (auto _ : state) {
      const Clock::time_point start = Clock::now();
      menu.OnStatsButton();
      target.Clear();
      ui.Draw(target.Renderer());
      target.Flush();
      state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
      menu.pStats->SetActive(false);
      Step(world, 1);
    }
    state.counters["elements"] = ui.LastDrawStats().elements;
  });
}
BENCHMARK(BM_StatsScreenOpenedAndDrawn)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ignored;
  fs::remove(SeededHistory(), ignored);
  return 0;
}
