/*
 * Takes placements through a cycle of fill, ready, show and fill again, split between two threads.
 * Fill attempts and listener calls run on the worker, while showing and the banner's state belong
 * to the main thread. The two sides meet in the placement table, whose ready flags `lock` guards,
 * and in posted work: Show queues its news with TellLater, and a filled banner goes to the main
 * thread through the executor. Initialize has to come first, since it starts the first fills.
 */
#include "platform/ads/PlacementAds.h"

#include <algorithm>
#include <utility>

#include "engine/core/World.h"
#include "platform/ads/AdTrace.h"
#include "platform/ads/HouseAds.h"

namespace platform {

PlacementAds::PlacementAds(engine::World& world, HouseAds& house)
    : house(house), random(AdLibraryThreads::Seed(world)), threads(world, "second ad library") {
  // The set of placements is fixed here; afterwards only their ready flags change.
  for (const auto& [id, kind] : house.Settings().placements) placements.emplace(id, Placement{kind});
}

PlacementAds* PlacementAds::Of(engine::World& world) { return world.GetService<PlacementAds>(); }

void PlacementAds::AddListener(PlacementAdsListener* listener) {
  if (!listener) return;
  std::lock_guard guard(listenersLock);
  if (std::find(listeners.begin(), listeners.end(), listener) == listeners.end()) listeners.push_back(listener);
}

void PlacementAds::RemoveListener(PlacementAdsListener* listener) {
  // Taking the lock waits for a call in progress on the worker.
  std::lock_guard guard(listenersLock);
  std::erase(listeners, listener);
}

void PlacementAds::Tell(const std::function<void(PlacementAdsListener&)>& call) {
  // Held during the calls, which is what makes RemoveListener on another thread wait. The mutex is
  // recursive so that a listener can add or remove listeners from inside its own call.
  std::lock_guard guard(listenersLock);
  // A listener may remove itself (or another) while it is told.
  const std::vector<PlacementAdsListener*> told = listeners;
  // Walks the copy but checks the live list: if A removes B while being told, B is still in `told`
  // yet is skipped. A listener added meanwhile hears from the next Tell on.
  for (PlacementAdsListener* listener : told) {
    if (std::find(listeners.begin(), listeners.end(), listener) != listeners.end()) call(*listener);
  }
}

void PlacementAds::TellLater(std::function<void(PlacementAdsListener&)> call) {
  threads.Worker().Post([this, call = std::move(call)] { Tell(call); });
}

void PlacementAds::Initialize(const std::string& gameId, bool test) {
  if (initializing) return;
  initializing = true;
  testMode.store(test, std::memory_order_release);
  threads.Worker().Post([this, gameId] {
    if (!house.Settings().games.contains(gameId)) {
      Tell([&gameId](PlacementAdsListener& l) { l.OnPlacementError("Unknown game identifier '" + gameId + "'"); });
      return;
    }
    initialized.store(true, std::memory_order_release);
    for (const auto& [id, placement] : house.Settings().placements) {
      AdTrace::Emit(kNetwork, placement, "load");
      FillAfter(house.Settings().placementReadyAfter, id);
    }
  });
}

void PlacementAds::FillAfter(double seconds, const std::string& placementId) {
  threads.Worker().PostAfter(seconds, [this, placementId] { Fill(placementId); });
}

void PlacementAds::Fill(const std::string& placementId) {
  AdKind kind;
  {
    std::lock_guard guard(lock);
    const auto it = placements.find(placementId);
    // A placement that is already ready ignores a further attempt, so overlapping fills announce
    // it once.
    if (it == placements.end() || it->second.ready) return;
    kind = it->second.kind;
  }
  if (!house.Fills(std::uniform_real_distribution<double>(0.0, 1.0)(random))) {
    AdTrace::Emit(kNetwork, kind, "failed");
    // A failed attempt books the next one, so the placement keeps trying until it fills.
    FillAfter(house.Settings().placementRetryAfter, placementId);
    return;
  }
  SetReady(placementId, true);
  AdTrace::Emit(kNetwork, kind, "loaded");
  Tell([&placementId](PlacementAdsListener& l) { l.OnPlacementReady(placementId); });
  // The banner's fields are the main thread's, so the worker posts the presenting instead of doing
  // it here. A banner stays ready once filled, because only Show clears the flag and it refuses
  // banners.
  if (kind == AdKind::Banner) threads.Executor().Post([this] { PresentBanner(); });
}

void PlacementAds::SetReady(std::string_view placementId, bool ready) {
  std::lock_guard guard(lock);
  if (const auto it = placements.find(placementId); it != placements.end()) it->second.ready = ready;
}

bool PlacementAds::IsReady(std::string_view placementId) const {
  std::lock_guard guard(lock);
  const auto it = placements.find(placementId);
  return it != placements.end() && it->second.ready;
}

void PlacementAds::Show(std::string_view placementId) {
  // Owned copy for the lambdas below, which can run after the caller's text is gone.
  const std::string id(placementId);
  const auto error = [this](std::string message) {
    TellLater([message = std::move(message)](PlacementAdsListener& l) { l.OnPlacementError(message); });
  };
  if (!IsInitialized()) return error("The library is not initialised; placement '" + id + "' cannot show");
  std::optional<AdKind> kind;
  {
    std::lock_guard guard(lock);
    if (const auto it = placements.find(placementId); it != placements.end() && it->second.ready) kind = it->second.kind;
  }
  if (!kind) return error("Placement '" + id + "' is not ready");
  if (*kind == AdKind::Banner) return error("Placement '" + id + "' is a banner; it shows with ShowBanner");
  // Asked only after the checks above, so a show refused by them leaves the driver's request
  // pending. The placement stays ready after this failure.
  if (house.TakeShowFailure()) {
    AdTrace::Emit(kNetwork, *kind, "failed");
    TellLater([id](PlacementAdsListener& l) { l.OnPlacementFinish(id, PlacementShowResult::Failed); });
    return;
  }
  HouseAdStage::Viewer viewer;
  viewer.onClosed = [this, id, kind = *kind](bool completed) {
    const PlacementShowResult result = completed ? PlacementShowResult::Finished : PlacementShowResult::Skipped;
    TellLater([id, result](PlacementAdsListener& l) { l.OnPlacementFinish(id, result); });
    // The placement fills again after a show.
    AdTrace::Emit(kNetwork, kind, "load");
    FillAfter(house.Settings().placementReadyAfter, id);
  };
  if (!house.Stage().Show(std::string(kNetwork), *kind, std::move(viewer))) {
    return error("Another advert is on the screen; placement '" + id + "' cannot show");
  }
  // Cleared only once the stage has accepted the advert; a refused show leaves the placement ready
  // for another try.
  SetReady(placementId, false);
  TellLater([id](PlacementAdsListener& l) { l.OnPlacementStart(id); });
}

void PlacementAds::ShowBanner(std::string_view placementId) {
  bannerPlacement = std::string(placementId);
  // The wish is recorded before presenting: if the placement is not ready yet, the PresentBanner
  // posted by Fill finds it and completes the show.
  bannerVisible = true;
  PresentBanner();
}

void PlacementAds::HideBanner() {
  bannerVisible = false;
  house.Stage().HideBanner(std::string(kNetwork));
}

void PlacementAds::PresentBanner() {
  // Checked again at every call, since the banner may have been hidden between Fill's post and
  // this run.
  if (!bannerVisible || !bannerPlacement || !IsReady(*bannerPlacement)) return;
  house.Stage().ShowBanner(std::string(kNetwork),
                           bannerPosition == BannerPosition::TopCenter ? BannerPlace::Top : BannerPlace::Bottom);
}

}  // namespace platform
