// Recording analytics events on the main thread: 10,000 events through the analytics
// manager (name rule and the service's queue), directly and over the listener bus as the
// kit's popups send them. The worker's writing is outside the timed part; its file is
// flushed between rounds so that nothing piles up. Target: under 2 µs per event.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/AnalyticManager.h"
#include "kit/core/SListenerManager.h"
#include "platform/AnalyticsService.h"

namespace {

constexpr int kEvents = 10000;

// A ready analytics manager writing into a scratch file.
class ReadyAnalytics {
 public:
  ReadyAnalytics() {
    engine::Log::SetEnabled(false);
    Pelikit::SListenerManager::ResetForTests();
    AnalyticManager::ResetForTests();
    std::filesystem::create_directories(folder);
    std::filesystem::remove(folder / "analytics.jsonl");
    service = &world.AddService(std::make_unique<platform::AnalyticsService>(folder / "analytics.jsonl"));
    Pelikit::SListenerManager::Instance()->Init(false);
    manager = AnalyticManager::Instance();
    manager->Init(false);
    for (int i = 0; i < 1000 && !manager->IsFirebaseReady(); ++i) {
      world.Step(1.0 / 60.0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  ~ReadyAnalytics() {
    AnalyticManager::ResetForTests();
    Pelikit::SListenerManager::ResetForTests();
  }

  bool Ready() const { return manager->IsFirebaseReady(); }

  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "trithuc-analyticsbench";
  engine::World world{1};
  platform::AnalyticsService* service = nullptr;
  AnalyticManager* manager = nullptr;
};

void PerEvent(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * kEvents);
  state.counters["per_event"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kEvents,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Record10000Events(benchmark::State& state) {
  ReadyAnalytics analytics;
  if (!analytics.Ready()) {
    state.SkipWithError("the analytics service did not become ready");
    return;
  }
  for (auto _ : state) {
    for (int i = 0; i < kEvents; ++i) analytics.manager->RecordGameOver(i % 15 + 1);
    state.PauseTiming();
    analytics.service->Flush();
    state.ResumeTiming();
  }
  PerEvent(state);
}
BENCHMARK(BM_Record10000Events)->Unit(benchmark::kMillisecond);

void BM_Record10000EventsOverTheBus(benchmark::State& state) {
  ReadyAnalytics analytics;
  if (!analytics.Ready()) {
    state.SkipWithError("the analytics service did not become ready");
    return;
  }
  Pelikit::SListenerManager& bus = *Pelikit::SListenerManager::Instance();
  const Pelikit::SPayload payload("s_suggest_show_GhepChuVui");
  for (auto _ : state) {
    for (int i = 0; i < kEvents; ++i) bus.Broadcast(Pelikit::SListenType::ANALYTIS_RECORD, payload);
    state.PauseTiming();
    analytics.service->Flush();
    state.ResumeTiming();
  }
  PerEvent(state);
}
BENCHMARK(BM_Record10000EventsOverTheBus)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
