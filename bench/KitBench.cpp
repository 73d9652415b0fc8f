// The kit's hot paths: a bus broadcast to many listeners (every ad and analytics event
// goes through one) and loading the configuration at start-up.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Folders.h"
#include "kit/core/SDataManager.h"
#include "kit/core/SListenerManager.h"

namespace {

using Pelikit::SCallback;
using Pelikit::SListenerManager;
using Pelikit::SListenType;
using Pelikit::SPayload;

// The count gives each delivery a visible effect, so the broadcast loop has work that can't be
// dropped.
struct Counter {
  long calls = 0;
  void OnListen(const SPayload&) { ++calls; }
};

// The library may call this function several times while it settles the iteration count, so the
// bus, the world and the listeners are set up afresh on each call.
void BM_BroadcastTo100Listeners(benchmark::State& state) {
  SListenerManager::ResetForTests();
  engine::World world(1);
  SListenerManager& bus = *SListenerManager::Instance();
  // Sized once and never grown: the callbacks below are given the elements' addresses, which a
  // reallocation would leave dangling.
  std::vector<Counter> listeners(100);
  for (Counter& listener : listeners)
    bus.Register(SListenType::ANALYTIS_RECORD, SCallback(&listener, &Counter::OnListen));
  // Made once outside the loop, so that building the payload is not part of the timing.
  const SPayload payload("s_rate_show");
  for (auto _ : state) bus.Broadcast(SListenType::ANALYTIS_RECORD, payload);
  benchmark::DoNotOptimize(listeners.front().calls);
  // Items are listener calls, not broadcasts: 1,000 iterations count as 100,000 items.
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_BroadcastTo100Listeners);

// A configuration of about 50 KB: the usual sections, many notification texts and suggestions.
std::string LargeConfig() {
  // This first piece stops inside the open "Packpages" array, which the loop below fills and the
  // text after it closes.
  std::string text = R"({"ID": 1, "IsDownload": 1, "ConfigURL": "",
    "AdsModel": {"IsOn": 1, "Admob": {"IsOn": 1, "AppID": "a", "BannerID": "b", "InterstitialID": "i", "RewardedID": "r"},
                 "Unity": {"IsOn": 1, "GameId": "g", "BannerID": "b", "IntersitialID": "i", "RewardedID": "r"},
                 "BannerOrder": ["admob", "unity"], "InterstitialOrder": ["admob", "unity"],
                 "RewardVideoOrder": ["admob", "unity"], "InterstitialFrequency": 30, "BannerPosition": 1},
    "App": {"GameID": "dinh_tri_thuc", "IsVertical": 1, "GameName": "Đỉnh Tri Thức", "ApplyLang": 0},
    "PushNoti": {"IsOn": 1, "Packpages": [)";
  for (int i = 0; i < 170; ++i) {
    // The comma goes before each entry but the first, since JSON allows none after the last.
    if (i > 0) text += ',';
    text += R"({"Title": "Đỉnh Tri Thức đang chờ bạn )" + std::to_string(i) +
            R"(", "Content": "Hôm nay bạn trả lời được mấy câu? Vào chơi một ván ngay nhé!", "IconNumber": 1})";
  }
  text += R"(]}, "Suggest": {"IsOn": 1, "ShowFrequency": 30, "OpenAppCount": 3, "Packages": [)";
  // The benchmark checks for exactly 105 packages after loading, so the two numbers must change
  // together.
  for (int i = 0; i < 105; ++i) {
    if (i > 0) text += ',';
    const std::string id = "game_" + std::to_string(i);
    text += R"({"GameID": ")" + id + R"(", "GameName": "Trò chơi )" + std::to_string(i) + R"(", "AppID": "vn.app.)" +
            id + R"(", "Type": "image", "ApplyLang": 1, "ResUrl": "https://media.invalid/)" + id +
            R"(.png", "LocalPath": "", "ResH": 512, "ResW": 512})";
  }
  // Closes the "Packages" array, the "Suggest" object and the root object.
  text += "]}}";
  return text;
}

void BM_LoadConfig50KB(benchmark::State& state) {
  engine::Log::SetEnabled(false);
  Pelikit::SDataManager::ResetForTests();
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "trithuc-kitbench";
  const std::string config = LargeConfig();
  std::filesystem::create_directories(folder / "data/config");
  // The stream is a temporary, closed at the end of the statement, so the whole file is written
  // before the first load.
  std::ofstream(folder / "data/config/config_app_remote-android.json", std::ios::binary) << config;

  engine::World world(1);
  world.AddService(
      std::make_unique<engine::Folders>(folder, folder / "cache", folder / "package", folder / "resources"));
  Pelikit::SDataManager& manager = *Pelikit::SDataManager::Instance();
  for (auto _ : state) {
    manager.LoadConfig();
    benchmark::DoNotOptimize(manager.Data());
  }
  // The null test comes first because the size is read through the same pointer. After several
  // iterations, loads that added to the earlier packages would fail here too.
  if (!manager.Data() || manager.Data()->Suggest.Packages.size() != 105)
    state.SkipWithError("the configuration did not load");
  // Gives a rate in bytes per second, while the counter below shows the plain size of the text.
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(config.size()));
  state.counters["bytes"] = static_cast<double>(config.size());
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadConfig50KB)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
