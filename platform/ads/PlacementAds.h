#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/AdKind.h"
#include "platform/ads/AdLibraryThreads.h"
#include "platform/ads/PlacementAdsListener.h"

namespace engine {
class World;
}

namespace platform {

class HouseAds;

// The second advertising library, as a service of the World: initialised with a game
// identifier it knows, it fills its placements by itself (each ready the settings'
// `placementReadyAfter` after initialising or after its last show, with the fill rate, and
// tried again after `placementRetryAfter` when it did not fill), shows placements by
// identifier, and shows a banner at the top or the bottom centre. Its listeners hear on
// the library's worker thread. Made by HouseAds::Install.
class PlacementAds {
 public:
  // The network's name in the trace and on the stage.
  static constexpr std::string_view kNetwork = "unity";

  enum class BannerPosition { TopCenter, BottomCenter };

  // Hooks the library into `world`'s frame, as UnitAds does.
  PlacementAds(engine::World& world, HouseAds& house);
  PlacementAds(const PlacementAds&) = delete;
  PlacementAds& operator=(const PlacementAds&) = delete;

  // The world's library; none before HouseAds::Install.
  static PlacementAds* Of(engine::World& world);

  // Adds a listener (once); any thread. It must stay alive until removed.
  void AddListener(PlacementAdsListener* listener);
  // Removes a listener; any thread. Once it returns the listener hears nothing more.
  void RemoveListener(PlacementAdsListener* listener);

  // Initialises the library for `gameId` (at the next hand-over, on the worker); an
  // unknown game is reported to the listeners as an error. Later calls are ignored.
  // Main thread.
  void Initialize(const std::string& gameId, bool testMode);
  // Whether the library is initialised; any thread.
  bool IsInitialized() const { return initialized.load(std::memory_order_acquire); }
  bool IsTestMode() const { return testMode.load(std::memory_order_acquire); }

  // Whether `placementId` has an advert ready; any thread.
  bool IsReady(std::string_view placementId) const;
  // Main thread: shows a ready full-screen placement. Its listeners hear start, then
  // finish when it leaves the screen (finished when watched as long as it asks, else
  // skipped), or finish with failed and no start when the driver made the show fail; a
  // placement that is unknown, not ready, a banner, or asked for while another advert is
  // on screen is reported as an error instead.
  void Show(std::string_view placementId);

  // Main thread: where the banner shows from its next Show.
  void SetBannerPosition(BannerPosition position) { bannerPosition = position; }
  // Main thread: shows the banner placement (at once when ready, else once it is).
  void ShowBanner(std::string_view placementId);
  // Main thread: takes the banner off the screen, without forgetting it.
  void HideBanner();

 private:
  struct Placement {
    AdKind kind;
    bool ready = false;
  };

  // Worker: one attempt to fill `placementId`.
  void Fill(const std::string& placementId);
  // Worker, after `seconds`: another attempt.
  void FillAfter(double seconds, const std::string& placementId);
  // Calls `call` on every listener; worker.
  void Tell(const std::function<void(PlacementAdsListener&)>& call);
  void TellLater(std::function<void(PlacementAdsListener&)> call);
  // Main thread: the banner strip on the stage when it is wanted and ready.
  void PresentBanner();
  void SetReady(std::string_view placementId, bool ready);

  HouseAds& house;
  mutable std::mutex lock;
  std::map<std::string, Placement, std::less<>> placements;
  std::recursive_mutex listenersLock;
  std::vector<PlacementAdsListener*> listeners;
  std::atomic<bool> initialized{false};
  std::atomic<bool> testMode{false};
  bool initializing = false;
  BannerPosition bannerPosition = BannerPosition::BottomCenter;
  std::optional<std::string> bannerPlacement;
  bool bannerVisible = false;
  std::mt19937_64 random;  // the worker's
  AdLibraryThreads threads;
};

}  // namespace platform
