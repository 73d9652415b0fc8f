#pragma once

// The kit started with advertising: a configuration with both networks (changed per
// test), the advertising libraries when a test wants them, and a recorder of the bus's
// advertising events.

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/AdsTestSupport.h"

#include "KitSceneSupport.h"
#include "kit/ads/AdsAdMob.h"
#include "kit/ads/AdsUnity.h"
#include "kit/ads/SAdsManager.h"
#include "kit/core/SListenerManager.h"
#include "platform/ads/HouseAds.h"

namespace kittest {

// Portrait and Vietnamese, both networks on with the test settings' units and
// placements, every order "admob" then "unity", frequency 0, the banner at the bottom.
inline nlohmann::json BothNetworks() {
  return nlohmann::json::parse(R"({
    "App": {"IsVertical": 1, "ApplyLang": 0},
    "AdsModel": {
      "IsOn": 1,
      "Admob": {"IsOn": 1, "AppID": "app", "BannerID": "banner-unit", "InterstitialID": "interstitial-unit",
                "RewardedID": "rewarded-unit"},
      "Unity": {"IsOn": 1, "GameId": "game", "BannerID": "banner-placement",
                "IntersitialID": "interstitial-placement", "RewardedID": "rewarded-placement"},
      "BannerOrder": ["admob", "unity"],
      "InterstitialOrder": ["admob", "unity"],
      "RewardVideoOrder": ["admob", "unity"],
      "InterstitialFrequency": 0,
      "BannerPosition": 1
    }
  })");
}

// The bus's advertising events in order ("ADS_VIDEO_REWARDED true"), each noted with
// whether it came on the main thread.
class AdsBusRecorder {
 public:
  AdsBusRecorder() {
    ForEachType([](Pelikit::SListenType type, const Pelikit::SCallback& callback) {
      Pelikit::SListenerManager::Instance()->Register(type, callback);
    });
  }
  ~AdsBusRecorder() {
    if (!Pelikit::SListenerManager::HasInstance()) return;
    ForEachType([](Pelikit::SListenType type, const Pelikit::SCallback& callback) {
      Pelikit::SListenerManager::Instance()->Unregister(type, callback);
    });
  }
  AdsBusRecorder(const AdsBusRecorder&) = delete;
  AdsBusRecorder& operator=(const AdsBusRecorder&) = delete;

  std::vector<std::string> Events() const {
    std::lock_guard guard(lock);
    return events;
  }
  bool AllOnMainThread() const {
    std::lock_guard guard(lock);
    return offMain == 0;
  }
  void Clear() {
    std::lock_guard guard(lock);
    events.clear();
  }

 private:
  template <Pelikit::SListenType Type>
  void On(const Pelikit::SPayload& payload) {
    std::lock_guard guard(lock);
    std::string event(Pelikit::SListenTypeName(Type));
    if (payload.IsBool()) event += payload.Bool() ? " true" : " false";
    events.push_back(std::move(event));
    offMain += std::this_thread::get_id() == main ? 0 : 1;
  }

  template <class Visit>
  void ForEachType(Visit visit) {
    using T = Pelikit::SListenType;
    visit(T::ADS_CLICKED_ADS, {this, &AdsBusRecorder::On<T::ADS_CLICKED_ADS>});
    visit(T::ADS_BANNER_LOADED, {this, &AdsBusRecorder::On<T::ADS_BANNER_LOADED>});
    visit(T::ADS_INTERSITITIAL_SHOW, {this, &AdsBusRecorder::On<T::ADS_INTERSITITIAL_SHOW>});
    visit(T::ADS_INTERSITITIAL_CLOSE, {this, &AdsBusRecorder::On<T::ADS_INTERSITITIAL_CLOSE>});
    visit(T::ADS_VIDEO_SHOWING, {this, &AdsBusRecorder::On<T::ADS_VIDEO_SHOWING>});
    visit(T::ADS_VIDEO_FAILED, {this, &AdsBusRecorder::On<T::ADS_VIDEO_FAILED>});
    visit(T::ADS_VIDEO_FINISHED, {this, &AdsBusRecorder::On<T::ADS_VIDEO_FINISHED>});
    visit(T::ADS_VIDEO_SKIPED, {this, &AdsBusRecorder::On<T::ADS_VIDEO_SKIPED>});
    visit(T::ADS_VIDEO_CLOSED, {this, &AdsBusRecorder::On<T::ADS_VIDEO_CLOSED>});
    visit(T::ADS_VIDEO_REWARDED, {this, &AdsBusRecorder::On<T::ADS_VIDEO_REWARDED>});
  }

  const std::thread::id main = std::this_thread::get_id();
  mutable std::mutex lock;
  std::vector<std::string> events;
  int offMain = 0;
};

// A kit start over `config`: a canvas, the advertising libraries with `settings` (none:
// without them), the kit manager started. The ads manager starts with the first frame,
// or earlier through Ads() for a test that attaches its own adapters first.
class AdsKit {
 public:
  explicit AdsKit(const nlohmann::json& config = BothNetworks(),
                  std::optional<platform::AdSettings> settings = adstest::TestSettings())
      : scene(config.dump()) {
    scene.AddCanvas();
    if (settings) house = &platform::HouseAds::Install(scene.World(), *settings);
    scene.Started();
  }

  engine::World& World() { return scene.World(); }
  void Step(int frames = 1) { scene.Step(frames); }
  std::uint64_t Frame() { return scene.Frame(); }
  // The ads manager, made on the first call (not started).
  Pelikit::SAdsManager& Ads() { return *Pelikit::SAdsManager::Instance(); }
  // The stage of the libraries; the test must have them.
  platform::HouseAdStage& Stage() { return house->Stage(); }
  platform::HouseAds& House() { return *house; }
  // Steps until `done` holds, at most `frames` frames; whether it held.
  bool StepUntil(const std::function<bool()>& done, int frames = 600) {
    for (int i = 0; i < frames && !done(); ++i) Step();
    return done();
  }

 private:
  KitScene scene;
  platform::HouseAds* house = nullptr;
};

}  // namespace kittest
