/*
 * Shows adverts through the placement library and reports their start and finish on the listener
 * bus. Init connects the adapter to the library and the configuration; after that the Show methods
 * pass through MayShow and, for full-screen adverts, ShowPlacement. The library's callbacks
 * compare the placement identifier with the configured ones and queue the matching events, so no
 * broadcast runs inside a callback. The reward flag is the state shared between the callbacks and
 * the queued steps.
 */
#include "kit/ads/AdsUnity.h"

#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "kit/ads/SAdsManager.h"
#include "kit/core/SListenerManager.h"
#include "kit/manager/SManager.h"
#include "kit/core/SUtil.h"
#include "platform/ads/PlacementAds.h"

namespace Pelikit {
namespace {

constexpr std::string_view kNotReady = "Rewarded ad not ready at the moment! Please try again later!";

void Broadcast(SListenType type, const SPayload& payload = {}) {
  if (SListenerManager* bus = SListenerManager::Instance()) bus->Broadcast(type, payload);
}

void Trim(std::string& text) { text = std::string(SUtil::Trim(text)); }

}  // namespace

void AdsUnity::OnCreate() { library = platform::PlacementAds::Of(GetWorld()); }

void AdsUnity::OnDestroy() {
  // The listening flag limits removal to an adapter that Init actually registered.
  if (library && listening) library->RemoveListener(this);
  listening = false;
}

void AdsUnity::Init() {
  SManager* kit = SManager::Instance();
  SDataModel* config = kit ? kit->Data() : nullptr;
  if (!config) return;
  data = &config->AdsModel.Unity;
  Trim(data->GameId);
  Trim(data->BannerID);
  Trim(data->IntersitialID);
  Trim(data->RewardedID);
  if (!library) {
    engine::Log::Warning("AdsUnity: the game has no second advertising library; no placement will be ready");
    return;
  }
  // The model is set before listening starts because the start and finish callbacks read it
  // without a null check. Listening in turn comes before Initialize, so callbacks raised during
  // initialisation are not missed.
  library->AddListener(this);
  listening = true;
  library->Initialize(data->GameId, false);
}

// Callers rely on a true answer to use library and data without checking them again.
bool AdsUnity::MayShow(bool kindOff) const {
  const SAdsManager* manager = SAdsManager::Instance();
  return library && library->IsInitialized() && manager && !manager->DisableAds() && !kindOff && data;
}

void AdsUnity::ShowBanner() {
  const SAdsManager* manager = SAdsManager::Instance();
  if (!manager || !MayShow(manager->DisableBanner())) return;
  SManager* kit = SManager::Instance();
  // Without a configuration the banner is still shown, at whatever position the library already
  // holds.
  if (kit && kit->Data()) {
    library->SetBannerPosition(kit->Data()->AdsModel.BannerPosition == 0
                                   ? platform::PlacementAds::BannerPosition::TopCenter
                                   : platform::PlacementAds::BannerPosition::BottomCenter);
  }
  library->ShowBanner(data->BannerID);
}

void AdsUnity::HideBanner() {
  if (library) library->HideBanner();
}

void AdsUnity::ShowInterstitial() {
  const SAdsManager* manager = SAdsManager::Instance();
  if (manager && MayShow(manager->DisableIntersitial())) ShowPlacement(data->IntersitialID);
}

void AdsUnity::ShowRewardVideo() {
  const SAdsManager* manager = SAdsManager::Instance();
  if (manager && MayShow(manager->DisableRewareded())) ShowPlacement(data->RewardedID);
}

// Call only after MayShow has agreed, as library is not checked here.
void AdsUnity::ShowPlacement(const std::string& placementId) {
  if (library->IsReady(placementId)) {
    library->Show(placementId);
  } else {
    engine::Log::Message(kNotReady);
  }
}

// Says nothing about the banner placement itself. The two checks below use it as their guard
// before they touch library and data.
bool AdsUnity::IsLoadedBanner() { return library && library->IsInitialized() && data; }

bool AdsUnity::IsLoadedInterstitial() { return IsLoadedBanner() && library->IsReady(data->IntersitialID); }

bool AdsUnity::IsLoadedRewardVideo() { return IsLoadedBanner() && library->IsReady(data->RewardedID); }

// Without a kit manager the step is dropped and its event is never sent. The adapter is handed
// over beside the action, which itself holds only a raw pointer to it.
void AdsUnity::Queue(std::function<void(AdsUnity&)> step) {
  SManager* kit = SManager::Instance();
  if (!kit) return;
  kit->Enqueue(SManager::ActionWrapper({this, [this, step = std::move(step)] { step(*this); }}));
}

void AdsUnity::OnPlacementReady(const std::string&) {}

void AdsUnity::OnPlacementError(const std::string&) {}

// The flag is cleared for any placement that starts. An identifier matching neither configured
// placement sends no event.
void AdsUnity::OnPlacementStart(const std::string& placementId) {
  isRewarded.store(false, std::memory_order_release);
  if (placementId == data->RewardedID) {
    Queue([](AdsUnity&) { Broadcast(SListenType::ADS_VIDEO_SHOWING); });
  } else if (placementId == data->IntersitialID) {
    Queue([](AdsUnity&) { Broadcast(SListenType::ADS_INTERSITITIAL_SHOW); });
  }
}

void AdsUnity::OnPlacementFinish(const std::string& placementId, platform::PlacementShowResult result) {
  // Only a placement that finished earns: a show that failed before it started must not
  // report the reward of an earlier video.
  isRewarded.store(result == platform::PlacementShowResult::Finished, std::memory_order_release);
  if (placementId == data->RewardedID) {
    // The result picks the first event, and the reward and close follow in one later step. A
    // skipped video, for example, queues SKIPED, then REWARDED with false, then CLOSED.
    switch (result) {
      case platform::PlacementShowResult::Failed:
        Queue([](AdsUnity&) { Broadcast(SListenType::ADS_VIDEO_FAILED); });
        break;
      case platform::PlacementShowResult::Skipped:
        Queue([](AdsUnity&) { Broadcast(SListenType::ADS_VIDEO_SKIPED); });
        break;
      case platform::PlacementShowResult::Finished:
        Queue([](AdsUnity&) { Broadcast(SListenType::ADS_VIDEO_FINISHED); });
        break;
    }
    Queue([](AdsUnity& adapter) {
      Broadcast(SListenType::ADS_VIDEO_REWARDED, adapter.isRewarded.load(std::memory_order_acquire));
      Broadcast(SListenType::ADS_VIDEO_CLOSED);
    });
  } else if (placementId == data->IntersitialID) {
    // Sent whatever the result, so a listener waiting for the interstitial to close is also
    // released when the show fails.
    Queue([](AdsUnity&) { Broadcast(SListenType::ADS_INTERSITITIAL_CLOSE); });
  }
}

}  // namespace Pelikit
