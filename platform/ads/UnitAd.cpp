/*
 * Carries one advert from load to show and turns each outcome into an event. LoadAd books a
 * delayed Resolve on the worker, which sets the loaded flag that ShowFullScreen needs; the stage's
 * callbacks then come back through Raise. The atomic flags and the load counter are shared by both
 * threads, and `lock` guards the handlers.
 */
#include "platform/ads/UnitAd.h"

#include <utility>

#include "engine/core/Log.h"
#include "platform/ads/AdTrace.h"
#include "platform/ads/HouseAds.h"
#include "platform/ads/UnitAds.h"

namespace platform {

UnitAd::UnitAd(UnitAds& library, AdKind kind, std::string unitId)
    : library(library), kind(kind), unitId(std::move(unitId)) {}

void UnitAd::SetEvents(UnitAdEvents handlers) {
  std::lock_guard guard(lock);
  events = std::move(handlers);
}

void UnitAd::Destroy() {
  destroyed.store(true, std::memory_order_release);
  loaded.store(false, std::memory_order_release);
  std::lock_guard guard(lock);
  events = {};
}

void UnitAd::Post(std::function<void(UnitAd&)> work) {
  // The captured shared_ptr keeps the advert alive until the work runs. Destruction is tested
  // then, not at posting, so work queued before Destroy is dropped.
  library.Worker().Post([self = shared_from_this(), work = std::move(work)] {
    if (!self->IsDestroyed()) work(*self);
  });
}

void UnitAd::LoadAd(const UnitAdRequest& adRequest) {
  if (IsDestroyed()) return;
  request = adRequest;
  loaded.store(false, std::memory_order_release);
  // fetch_add returns the old count, hence the + 1. After two quick loads, numbered 1 and 2,
  // Resolve(1) finds the counter at 2 and returns, so only the second load reports.
  const std::uint64_t generation = loads.fetch_add(1, std::memory_order_acq_rel) + 1;
  AdTrace::Emit(UnitAds::kNetwork, kind, "load");
  library.Worker().PostAfter(library.House().Settings().loadDelay, [self = shared_from_this(), generation] {
    if (!self->IsDestroyed()) self->Resolve(generation);
  });
}

void UnitAd::Resolve(std::uint64_t generation) {
  // A later load has taken this one's place.
  if (generation != loads.load(std::memory_order_acquire)) return;
  std::string problem;
  // Null for a unit the settings do not list. Unknown and mismatched units fail before any draw is
  // made.
  const AdKind* servedKind = library.House().Settings().UnitKind(unitId);
  if (!servedKind) {
    problem = "Ad unit '" + unitId + "' is not known to the network";
  } else if (*servedKind != kind) {
    problem = "Ad unit '" + unitId + "' serves " + std::string(AdKindName(*servedKind)) + " adverts, not " +
              std::string(AdKindName(kind));
  } else if (!library.DrawFill()) {
    problem = "No fill: no advert is available for ad unit '" + unitId + "'";
  }
  if (!problem.empty()) {
    AdTrace::Emit(UnitAds::kNetwork, kind, "failed");
    // HandlerOf copies the handler under the lock, and it runs with the lock released, so it can
    // call SetEvents or Destroy itself.
    if (const auto handler = HandlerOf(&UnitAdEvents::failedToLoad)) handler(problem);
    return;
  }
  // Set before the handler runs, so a handler that asks IsLoaded gets true.
  loaded.store(true, std::memory_order_release);
  AdTrace::Emit(UnitAds::kNetwork, kind, "loaded");
  if (const auto handler = HandlerOf(&UnitAdEvents::loaded)) handler();
  OnLoaded();
}

void UnitAd::ShowFullScreen() {
  if (IsDestroyed()) return;
  if (!IsLoaded()) {
    engine::Log::Warning("The " + std::string(AdKindName(kind)) + " advert for unit '" + unitId +
                         "' is not loaded yet and cannot be shown");
    return;
  }
  if (library.House().TakeShowFailure()) {
    FailShow("The advert failed to show");
    return;
  }
  // The stage keeps the advert alive while it is on screen, so that its close is heard
  // even when the app has dropped it meanwhile.
  const std::shared_ptr<UnitAd> self = shared_from_this();
  HouseAdStage::Viewer viewer;
  viewer.onRewardEarned = [self] { self->Raise(&UnitAdEvents::userEarnedReward, UnitReward{"coins", 1.0}); };
  viewer.onClosed = [self](bool) { self->Raise(&UnitAdEvents::closed); };
  if (!library.House().Stage().Show(std::string(UnitAds::kNetwork), kind, std::move(viewer))) {
    FailShow("Another advert is on the screen");
    return;
  }
  // Reached only when the stage took the advert; after either failure above it stays loaded and
  // can be shown later.
  loaded.store(false, std::memory_order_release);
  Raise(&UnitAdEvents::opening);
}

void UnitAd::FailShow(const std::string& message) {
  AdTrace::Emit(UnitAds::kNetwork, kind, "failed");
  Raise(&UnitAdEvents::failedToShow, message);
}

}  // namespace platform
