// Choosing and showing an interstitial through the ads manager: the order walk, the
// adapter and the library's show, the overlay put on the stage. Main-thread time only:
// the overlay is never drawn here, and the worker's part runs between iterations.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Folders.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/Resources.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "kit/ads/AdsAdMob.h"
#include "kit/ads/SAdsManager.h"
#include "kit/core/SDataManager.h"
#include "kit/core/SListenerManager.h"
#include "kit/manager/SManager.h"
#include "platform/ads/HouseAds.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Steps frames until `done` holds (at most a few seconds of them); whether it held.
template <class Done>
bool StepUntil(engine::World& world, Done done) {
  for (int i = 0; i < 600 && !done(); ++i) world.Step(kFrame);
  return done();
}

void BM_ChooseAndShowInterstitial(benchmark::State& state) {
  engine::Log::SetEnabled(false);
  Pelikit::SManager::ResetForTests();
  Pelikit::SAdsManager::ResetForTests();
  Pelikit::SListenerManager::ResetForTests();
  Pelikit::SDataManager::ResetForTests();
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "trithuc-adsbench";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::filesystem::path resources = std::filesystem::path(TRITHUC_ASSETS_DIR) / "resources";
  {
    engine::World world(1);
    world.AddService(std::make_unique<engine::PreferenceStore>(folder / "preferences.json"));
    world.AddService(std::make_unique<engine::Resources>(resources));
    world.AddService(std::make_unique<engine::Folders>(folder, folder / "cache", folder / "package", resources));
    engine::UiSystem::Install(world, resources);
    engine::UiFactory::CreateCanvas(world);
    // The shipped configuration's units, loaded at once, so that an iteration's reload is quick.
    platform::AdSettings settings = platform::AdSettings::Defaults();
    settings.units = {{"test-interstitial-first-network", platform::AdKind::Interstitial}};
    settings.loadDelay = 0.0;
    platform::HouseAds& house = platform::HouseAds::Install(world, settings);
    Pelikit::SManager::Instance()->Init(false);
    world.Step(kFrame);
    Pelikit::SAdsManager& ads = *Pelikit::SAdsManager::Instance();
    ads.TIME_WAIT_INTER = 0.0f;
    const auto ready = [&] {
      return ads.AdmobAds() && ads.AdmobAds()->IsLoadedInterstitial() && !ads.WaitInterstitialAds() &&
             !house.Stage().IsShowing();
    };
    // A first show makes the overlay's objects; the iterations reuse them.
    if (StepUntil(world, ready)) ads.ShowInterstitial(false);
    house.Stage().Close();

    for (auto _ : state) {
      if (!StepUntil(world, ready)) {
        state.SkipWithError("no interstitial became ready");
        break;
      }
      const auto start = std::chrono::steady_clock::now();
      ads.ShowInterstitial(false);
      const auto end = std::chrono::steady_clock::now();
      state.SetIterationTime(std::chrono::duration<double>(end - start).count());
      if (!house.Stage().IsShowing()) {
        state.SkipWithError("the interstitial did not show");
        break;
      }
      house.Stage().Close();
    }
  }
  Pelikit::SManager::ResetForTests();
  Pelikit::SAdsManager::ResetForTests();
  std::filesystem::remove_all(folder);
}
// Each show waits, untimed, for the library's reload on its worker (some 50 times the
// show's own time), so a repetition holds 0.05 s of shows, about 50,000 of them.
BENCHMARK(BM_ChooseAndShowInterstitial)->UseManualTime()->MinTime(0.05)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
