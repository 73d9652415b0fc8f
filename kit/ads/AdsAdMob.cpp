/*
 * Drives the unit advertising library for one banner, one interstitial and one rewarded video.
 * Init must run before RequestAds, because the request methods do nothing until the configuration
 * model is set. Each request creates an advert, attaches its handlers and starts the load; the
 * handlers set shared flags at once and pass bus events to the main thread through MainThread.
 * Closing an interstitial or a rewarded video requests the next one, so those two kinds keep
 * themselves supplied.
 */
#include "kit/ads/AdsAdMob.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "kit/ads/SAdsManager.h"
#include "kit/core/SListenerManager.h"
#include "kit/core/SLogger.h"
#include "kit/manager/SManager.h"
#include "kit/core/SUtil.h"
#include "platform/ads/UnitAds.h"
#include "platform/ads/UnitBannerView.h"
#include "platform/ads/UnitInterstitialAd.h"
#include "platform/ads/UnitRewardedAd.h"

namespace Pelikit {
namespace {

// Without a listener manager the event is dropped, not kept for later.
void Broadcast(SListenType type, const SPayload& payload = {}) {
  if (SListenerManager* bus = SListenerManager::Instance()) bus->Broadcast(type, payload);
}

// The trimmed text is built as a separate string before the assignment, so the source is never
// overwritten while it is still being read.
void Trim(std::string& text) { text = std::string(SUtil::Trim(text)); }

// Whether the ads manager lets adverts of a kind be requested: ads on and the kind on.
template <class KindOff>
bool Allowed(KindOff kindOff) {
  // A missing manager counts as not allowed. The kind is passed as a pointer to one of the
  // manager's Disable methods, so its answer is taken afresh at each request.
  const SAdsManager* manager = SAdsManager::Instance();
  return manager && !manager->DisableAds() && !(manager->*kindOff)();
}

}  // namespace

// May leave the library null when the World has none; the methods that use it check for that
// first.
void AdsAdMob::OnCreate() { library = platform::UnitAds::Of(GetWorld()); }

// The queued function copies the adapter's Ref instead of capturing this MainThread, which may no
// longer exist when the step runs. If the adapter has gone by then, Get gives null and the step is
// skipped.
template <class Step>
void AdsAdMob::MainThread::operator()(Step step) const {
  library->ExecuteInUpdate([adapter = adapter, step = std::move(step)] {
    if (AdsAdMob* live = adapter.Get()) step(*live);
  });
}

void AdsAdMob::Init() {
  SManager* kit = SManager::Instance();
  SDataModel* config = kit ? kit->Data() : nullptr;
  if (!config) return;
  // Points into the shared configuration, so the trims and the test identifiers written below are
  // seen by everyone who reads that model.
  data = &config->AdsModel.Admob;
  Trim(data->BannerID);
  Trim(data->InterstitialID);
  Trim(data->AppID);
  if (!isTest || !library) return;
  data->BannerID = library->TestUnits().banner;
  data->InterstitialID = library->TestUnits().interstitial;
  data->RewardedID = library->TestUnits().rewarded;
  data->AppID = library->TestUnits().app;
}

void AdsAdMob::RequestAds() {
  if (!library) {
    engine::Log::Warning("AdsAdMob: the game has no first advertising library; nothing is requested");
    return;
  }
  // Both settings are made before Initialize, since its completion leads straight to the first
  // requests.
  library->SetiOSAppPauseOnBackground(true);
  library->SetRequestConfiguration({platform::UnitRequestConfiguration::ChildDirected::Unspecified});
  // The completion arrives on the library's thread; the requests belong on the main thread.
  library->Initialize([onMain = MainThread(*library, *this)] {
    onMain([](AdsAdMob& adapter) { adapter.RequestEveryKind(); });
  });
}

// Reads the identifiers from the configuration, while the requests it calls use the model stored
// by Init. A kind with a blank identifier loses its object, so its IsLoaded method then answers
// false.
void AdsAdMob::RequestEveryKind() {
  SManager* kit = SManager::Instance();
  SDataModel* config = kit ? kit->Data() : nullptr;
  if (!config) return;
  const AdsAdmobModel& ids = config->AdsModel.Admob;
  if (!SUtil::IsBlank(ids.BannerID)) {
    RequestAdsBanner();
  } else {
    bannerView = nullptr;
  }
  if (!SUtil::IsBlank(ids.InterstitialID)) {
    RequestAdsIntersitial();
  } else {
    interstitialAd = nullptr;
  }
  if (!SUtil::IsBlank(ids.RewardedID)) {
    RequestAdsRewardVideo();
  } else {
    rewardedAd = nullptr;
  }
}

void AdsAdMob::RequestAdsBanner() {
  // Returning here leaves any earlier banner as it was; it is destroyed only once a replacement is
  // certain to be made.
  if (!data || !library || !Allowed(&SAdsManager::DisableBanner)) return;
  if (bannerView) {
    engine::Log::Message("========== bannerView ======== ");
    bannerView->Destroy();
  }
  SManager* kit = SManager::Instance();
  const int position = kit && kit->Data() ? kit->Data()->AdsModel.BannerPosition : 0;
  bannerView = platform::UnitBannerView::Create(*library, data->BannerID, platform::UnitBannerView::Size::SmartBanner,
                                                static_cast<platform::UnitBannerView::Position>(position));
  const MainThread onMain(*library, *this);
  platform::UnitAdEvents events;
  // The handlers share ownership of the flags, so a callback that comes after the adapter has gone
  // still writes to valid memory. The flag is set at once but the event is queued, so
  // IsLoadedBanner can answer true before ADS_BANNER_LOADED is heard.
  events.loaded = [flags = flags, onMain] {
    flags->loadedBanner.store(true, std::memory_order_release);
    onMain([](AdsAdMob&) {
      Broadcast(SListenType::ADS_BANNER_LOADED);
      SLogger::Log("HandleAdLoaded event received.");
    });
  };
  // A failed load only clears the flag and writes a log line; no bus event tells listeners about
  // it.
  events.failedToLoad = [flags = flags](const std::string& message) {
    SLogger::Log("HandleFailedToReceiveAd event received with message: " + message);
    flags->loadedBanner.store(false, std::memory_order_release);
  };
  events.opening = [] { SLogger::Log("HandleAdOpened event received"); };
  events.closed = [] { SLogger::Log("HandleAdClosed event received"); };
  events.leavingApplication = [] { SLogger::Log("HandleAdLeftApplication event received"); };
  // The handlers go on before the load starts, so even a load that ends at once is heard.
  bannerView->SetEvents(std::move(events));
  bannerView->LoadAd(createAdRequest());
}

void AdsAdMob::RequestAdsIntersitial() {
  if (!data || !library || !Allowed(&SAdsManager::DisableIntersitial)) return;
  if (interstitialAd) interstitialAd->Destroy();
  interstitialAd = platform::UnitInterstitialAd::Create(*library, data->InterstitialID);
  const MainThread onMain(*library, *this);
  platform::UnitAdEvents events;
  events.loaded = [] { SLogger::Log("HandleInterstitialLoaded event received."); };
  events.failedToLoad = [](const std::string& message) {
    SLogger::Log("HandleInterstitialFailedToLoad event received with message: " + message);
  };
  events.opening = [onMain] {
    SLogger::Log("HandleInterstitialOpened event received");
    onMain([](AdsAdMob&) { Broadcast(SListenType::ADS_INTERSITITIAL_SHOW); });
  };
  events.closed = [onMain] {
    SLogger::Log("HandleInterstitialClosed event received");
    // The close is announced before the next request. If a listener turns adverts off in response,
    // the request sees that through Allowed and loads nothing.
    onMain([](AdsAdMob& adapter) {
      Broadcast(SListenType::ADS_INTERSITITIAL_CLOSE);
      adapter.RequestAdsIntersitial();
    });
  };
  events.leavingApplication = [onMain] {
    SLogger::Log("HandleInterstitialLeftApplication event received");
    onMain([](AdsAdMob&) { Broadcast(SListenType::ADS_CLICKED_ADS); });
  };
  interstitialAd->SetEvents(std::move(events));
  interstitialAd->LoadAd(createAdRequest());
}

void AdsAdMob::RequestAdsRewardVideo() {
  if (!data || !library || !Allowed(&SAdsManager::DisableRewareded)) return;
  // The previous video is dropped, not destroyed: if it is on screen, its close is still heard.
  rewardedAd = platform::UnitRewardedAd::Create(*library, data->RewardedID);
  const MainThread onMain(*library, *this);
  platform::UnitAdEvents events;
  events.loaded = [] { engine::Log::Message("HandleRewardedAdLoaded event received"); };
  events.failedToLoad = [](const std::string& message) {
    engine::Log::Message("HandleRewardedAdFailedToLoad event received with message: " + message);
  };
  // Clears the reward of the previous video. For example, video 1 earns and leaves the flag true;
  // video 2 opens, sets it false and is closed early, so its ADS_VIDEO_REWARDED carries false.
  events.opening = [flags = flags, onMain] {
    flags->isRewarded.store(false, std::memory_order_release);
    onMain([](AdsAdMob&) { Broadcast(SListenType::ADS_VIDEO_SHOWING); });
  };
  events.failedToShow = [onMain](const std::string&) {
    onMain([](AdsAdMob&) { Broadcast(SListenType::ADS_VIDEO_FAILED); });
  };
  // The flag is raised directly on the library's thread instead of in the queued step, so the step
  // queued by the close finds it already set.
  events.userEarnedReward = [flags = flags, onMain](const platform::UnitReward&) {
    flags->isRewarded.store(true, std::memory_order_release);
    onMain([](AdsAdMob&) { Broadcast(SListenType::ADS_VIDEO_FINISHED); });
  };
  events.closed = [onMain] {
    // Every close sends both events, whether or not a reward was earned; listeners must look at
    // the payload. Here CLOSED comes before REWARDED, the reverse of AdsUnity, so a listener
    // serving both adapters cannot rely on either order.
    onMain([](AdsAdMob& adapter) {
      Broadcast(SListenType::ADS_VIDEO_CLOSED);
      // Read now, on the main thread: a reward raised before the close has landed.
      Broadcast(SListenType::ADS_VIDEO_REWARDED, adapter.flags->isRewarded.load(std::memory_order_acquire));
      adapter.RequestAdsRewardVideo();
    });
  };
  rewardedAd->SetEvents(std::move(events));
  rewardedAd->LoadAd(createAdRequest());
}

void AdsAdMob::ShowBanner() {
  if (bannerView) bannerView->Show();
}

void AdsAdMob::HideBanner() {
  if (bannerView) bannerView->Hide();
}

// When nothing is loaded the call does nothing and sends no event, so a caller that waits for a
// close should ask IsLoadedInterstitial first.
void AdsAdMob::ShowInterstitial() {
  if (interstitialAd && interstitialAd->IsLoaded()) interstitialAd->Show();
}

void AdsAdMob::ShowRewardVideo() {
  if (rewardedAd && rewardedAd->IsLoaded()) rewardedAd->Show();
}

// The banner's state comes from the flag kept by its handlers, while the other two kinds ask the
// advert itself.
bool AdsAdMob::IsLoadedBanner() { return bannerView && flags->loadedBanner.load(std::memory_order_acquire); }

bool AdsAdMob::IsLoadedInterstitial() { return interstitialAd && interstitialAd->IsLoaded(); }

bool AdsAdMob::IsLoadedRewardVideo() { return rewardedAd && rewardedAd->IsLoaded(); }

platform::UnitAdRequest AdsAdMob::createAdRequest() const {
  // Runs for each load, so a later change of isTest affects the next request, but not the unit
  // identifiers, which only Init replaces.
  if (!isTest) return {};
  return platform::UnitAdRequest::Builder()
      .AddTestDevice("SIMULATOR")
      .AddTestDevice("0123456789ABCDEF0123456789ABCDEF")
      .AddKeyword("game")
      .SetGender(platform::UnitAdRequest::Gender::Male)
      .SetBirthday({1985, 1, 1})
      .TagForChildDirectedTreatment(false)
      .AddExtra("color_bg", "9B30FF")
      .Build();
}

// Steps still queued for this adapter find their Ref empty and do nothing, so a late close cannot
// request a new advert.
void AdsAdMob::OnDestroy() {
  if (bannerView) bannerView->Destroy();
  if (interstitialAd) interstitialAd->Destroy();
  if (rewardedAd) rewardedAd->Destroy();
}

}  // namespace Pelikit
