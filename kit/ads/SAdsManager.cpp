/*
 * Picks an ad network for each kind of advert and shows its advert. Start-up reads the
 * configuration, sets the off switches and attaches the adapters that are turned on; until then
 * the switches stay on and block everything but a forced banner. A request passes the switches,
 * reuses the kind's stored network while it is still loaded, and otherwise walks the order list
 * for a new one. Starting a full-screen advert also queues a pause that holds back later
 * interstitials, but not rewarded videos.
 */
#include "kit/ads/SAdsManager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/World.h"
#include "kit/ads/AdsAdMob.h"
#include "kit/ads/AdsUnity.h"
#include "kit/manager/SManager.h"
#include "kit/core/SUtil.h"
#include "platform/ads/HouseAds.h"

namespace Pelikit {
namespace {

constexpr double kBannerDelay = 2.0;

// Only `name` is trimmed and lowered, so `wanted` must be given in lower case: " AdMob " matches
// "admob". The four-iterator form of std::equal also compares lengths, so a mere prefix does not
// match.
bool SameName(std::string_view name, std::string_view wanted) {
  const std::string_view trimmed = SUtil::Trim(name);
  return std::equal(trimmed.begin(), trimmed.end(), wanted.begin(), wanted.end(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == static_cast<unsigned char>(b);
  });
}

// Adds the adapter T to `object` unless it has one, and initialises it.
template <class T>
T* Attach(engine::GameObject& object) {
  T* adapter = object.GetComponent<T>();
  if (!adapter) adapter = object.AddComponent<T>();
  adapter->Init();
  return adapter;
}

}  // namespace

void SAdsManager::OnInited() {
  SManager* kit = SManager::Instance();
  const SDataModel* config = kit ? kit->Data() : nullptr;
  // Returning here leaves every disable switch at its initial true, which is what keeps the show
  // methods from reaching a null `data`.
  if (!config) return;
  // A borrowed pointer into the kit's configuration, not a copy: that model has to outlive its use
  // here.
  data = &config->AdsModel;
  disableAds = data->IsOn != 1;
  disableBanner = data->BannerOrder.empty();
  disableIntersitial = data->InterstitialOrder.empty();
  disableRewareded = data->RewardVideoOrder.empty();
  waitInterstitialAds = false;
  GivePromotions();
  // A network that is not turned on leaves its reference empty; GetAdsByName then gives null for
  // it and the walks over the order lists step past its name.
  if (data->Admob.IsOn == 1) admobAds = Attach<AdsAdMob>(GetGameObject());
  if (data->Unity.IsOn == 1) unityAds = Attach<AdsUnity>(GetGameObject());
  OnRequestAds();
}

void SAdsManager::GivePromotions() const {
  platform::HouseAds* house = platform::HouseAds::Of(GetWorld());
  const SManager* kit = SManager::Instance();
  const SDataModel* config = kit ? kit->Data() : nullptr;
  if (!house || !config) return;
  std::vector<platform::Promotion> promotions;
  for (const SuggestItemModel& app : config->Suggest.Packages) promotions.push_back({app.GameName, app.LocalPath});
  house->SetPromotions(std::move(promotions));
}

void SAdsManager::OnRequestAds() {
  if (disableAds) return;
  if (AdsAdMob* admob = admobAds.Get()) admob->RequestAds();
  if (AdsUnity* unity = unityAds.Get()) unity->RequestAds();
}

void SAdsManager::Start() {
  // The switches are tested when the delay ends, not now, because ShowBanner(false) does that
  // itself. autoShowBanner is read only here, so changing it later has no effect on this banner.
  if (autoShowBanner) DelayToHandle(kBannerDelay, [this] { ShowBanner(false); });
}

IAds* SAdsManager::GetAdsByName(std::string_view name) const {
  if (SameName(name, "admob")) return admobAds.Get();
  if (SameName(name, "unity")) return unityAds.Get();
  return nullptr;
}

IAds* SAdsManager::GetAdsByArray(const std::vector<std::string>& order) const {
  for (const std::string& name : order) {
    if (IAds* ads = GetAdsByName(name)) return ads;
  }
  return nullptr;
}

// The member pointers let one walk serve all three kinds. With the order admob, unity and only
// unity loaded, admob is asked to load and unity is returned; names after the first loaded network
// are not looked at. Unknown or unconfigured names are skipped without a request.
IAds* SAdsManager::Choose(const std::vector<std::string>& order, bool (IAds::*isLoaded)(), void (IAds::*request)()) {
  for (const std::string& name : order) {
    IAds* ads = GetAdsByName(name);
    if (!ads) continue;
    if ((ads->*isLoaded)()) return ads;
    if (request) (ads->*request)();
  }
  return nullptr;
}

IAds* SAdsManager::GetAdsBanner(const std::vector<std::string>& order) {
  // The result replaces the stored choice even when it is null. No request is passed, so looking
  // for a banner does not make a network load one.
  myBanner = Choose(order, &IAds::IsLoadedBanner, nullptr);
  return myBanner.Get();
}

IAds* SAdsManager::GetAdsInterstitial(const std::vector<std::string>& order) {
  myInterstitial = Choose(order, &IAds::IsLoadedInterstitial, &IAds::RequestAdsIntersitial);
  return myInterstitial.Get();
}

IAds* SAdsManager::GetAdsRewardVideo(const std::vector<std::string>& order) {
  myRewarded = Choose(order, &IAds::IsLoadedRewardVideo, &IAds::RequestAdsRewardVideo);
  return myRewarded.Get();
}

IAds* SAdsManager::ReusedBanner() {
  // The stored network wins while it stays loaded, even if one earlier in the order has loaded
  // since; the order counts again only when the stored one has nothing left.
  if (IAds* stored = myBanner.Get(); stored && stored->IsLoadedBanner()) return stored;
  return data ? GetAdsBanner(data->BannerOrder) : nullptr;
}

IAds* SAdsManager::ReusedInterstitial() {
  if (IAds* stored = myInterstitial.Get(); stored && stored->IsLoadedInterstitial()) return stored;
  return data ? GetAdsInterstitial(data->InterstitialOrder) : nullptr;
}

IAds* SAdsManager::ReusedRewarded() {
  if (IAds* stored = myRewarded.Get(); stored && stored->IsLoadedRewardVideo()) return stored;
  return data ? GetAdsRewardVideo(data->RewardVideoOrder) : nullptr;
}

void SAdsManager::ShowBanner(bool force) {
  // `force` passes both switches, so this can run before start-up has set `data`; ReusedBanner
  // covers that case by returning null.
  if (!force && (disableAds || disableBanner)) return;
  if (IAds* ads = ReusedBanner()) ads->ShowBanner();
}

void SAdsManager::HideBanner() {
  // Both networks are told, since the stored choice may have moved to one network after the other
  // showed its banner.
  if (AdsAdMob* admob = admobAds.Get()) admob->HideBanner();
  if (AdsUnity* unity = unityAds.Get()) unity->HideBanner();
}

void SAdsManager::ShowInterstitial(bool isFrequency) {
  // Passing this line means start-up has finished, so `data` can be used below without a null
  // test.
  if (disableAds || disableIntersitial || waitInterstitialAds || IsAdOnScreen()) return;
  // With a frequency of 30, draws of 0 to 30 go on and 31 to 99 stop here. The draw comes before
  // the network lookup, so a request that loses it triggers no loading.
  if (isFrequency && GetWorld().GetRandom().Range(0, 100) > data->InterstitialFrequency) return;
  IAds* ads = ReusedInterstitial();
  if (!ads) return;
  if (!ads->IsLoadedInterstitial()) {
    ads->RequestAds();
    return;
  }
  ads->ShowInterstitial();
  StartFullScreenPause();
}

void SAdsManager::ShowRewardVideo(std::string_view code) {
  if (disableAds || disableRewareded || IsAdOnScreen()) return;
  IAds* ads = ReusedRewarded();
  if (!ads) return;
  if (!ads->IsLoadedRewardVideo()) {
    ads->RequestAds();
    return;
  }
  // Set before the video starts, so anything that runs from inside ShowRewardVideo already finds
  // the new code. The earlier returns leave the previous code in place.
  RewardCode = std::string(code);
  ads->ShowRewardVideo();
  StartFullScreenPause();
}

void SAdsManager::StartFullScreenPause() {
  SManager* kit = SManager::Instance();
  if (!kit) return;
  // The flag goes up when the queued work runs, not at once; the timer starts in the same step, so
  // the pause is counted from there.
  kit->RunOnMainThread({this, [this] {
                          waitInterstitialAds = true;
                          DelayToHandle(TIME_WAIT_INTER, [this] { waitInterstitialAds = false; });
                        }});
}

bool SAdsManager::IsReadyRewarded() {
  if (disableAds || disableRewareded) return false;
  // This goes through the same choice as showing, so the question itself can change the stored
  // network and send load requests.
  IAds* ads = ReusedRewarded();
  return ads && ads->IsLoadedRewardVideo();
}

bool SAdsManager::IsReadyIntersitital() {
  if (disableAds || disableIntersitial) return false;
  IAds* ads = ReusedInterstitial();
  return ads && ads->IsLoadedInterstitial();
}

bool SAdsManager::IsReadyBanner() {
  if (disableAds || disableBanner) return false;
  // A stored network is kept here even when it has nothing loaded, and the answer is then false;
  // the order is walked only when none is stored.
  IAds* ads = myBanner.Get();
  if (!ads && data) ads = GetAdsBanner(data->BannerOrder);
  return ads && ads->IsLoadedBanner();
}

bool SAdsManager::IsAdOnScreen() const {
  platform::HouseAds* house = platform::HouseAds::Of(GetWorld());
  return house && house->Stage().IsShowing();
}

}  // namespace Pelikit
