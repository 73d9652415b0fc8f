/*
 * Runs one full-screen advert at a time from `playing`, which holds its kind, viewer and start
 * time; elapsed time is worked out from that start. Show fills it, Update watches keys and time,
 * and Finish and Close both go through End, which empties it and calls the viewer. Banner strips
 * live in a map by network, independent of `playing`. Both sorts take their promotions from one
 * shared rotation and their canvas from Root.
 */
#include "platform/ads/HouseAdStage.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "platform/ads/AdTrace.h"
#include "platform/ads/HouseAdOverlay.h"

namespace platform {
namespace {

// What an advert shows when the configuration lists none of the maker's apps.
const Promotion kAnyGame{"Trò chơi mới", ""};

}  // namespace

// Both references are kept, so the world and the settings must outlive the stage.
HouseAdStage::HouseAdStage(engine::World& world, const AdSettings& settings) : world(world), settings(settings) {}

void HouseAdStage::SetPromotions(std::vector<Promotion> list) {
  promotions = std::move(list);
  nextPromotion = 0;
}

const Promotion& HouseAdStage::NextPromotion() {
  if (promotions.empty()) return kAnyGame;
  const Promotion& next = promotions[nextPromotion % promotions.size()];
  // With three apps the index goes 0, 1, 2, 0. The returned reference lasts only until
  // SetPromotions replaces the list.
  nextPromotion = (nextPromotion + 1) % promotions.size();
  return next;
}

engine::GameObject& HouseAdStage::Root() {
  // Made on first use, and made again should the Ref have become empty.
  if (!root) {
    engine::GameObject* made = world.CreateObject("HOUSE_ADS");
    made->AddComponent<engine::Canvas>();
    made->SetKeepAcrossScenes(true);
    root = made;
  }
  // Last among the roots: its canvas draws above every other one.
  root->SetAsLastSibling();
  return *root;
}

HouseAdOverlay& HouseAdStage::Overlay() {
  engine::GameObject& canvas = Root();
  if (!overlay) overlay = &HouseAdOverlay::Build(canvas, [this] { Close(); });
  return *overlay;
}

double HouseAdStage::Now() const { return world.GetTime().unscaledTime; }

double HouseAdStage::Elapsed() const { return playing ? Now() - playing->shownAt : 0.0; }

bool HouseAdStage::Completed() const {
  // Reads `playing` unchecked, so callers must have tested it.
  const double length =
      playing->kind == AdKind::Rewarded ? settings.rewardedLength : settings.interstitialClosableAfter;
  return Elapsed() + engine::kTimeEpsilon >= length;
}

std::optional<AdKind> HouseAdStage::ShowingKind() const {
  if (!playing) return std::nullopt;
  return playing->kind;
}

bool HouseAdStage::IsClosable() const {
  const HouseAdOverlay* shown = overlay.Get();
  return playing && shown && shown->IsClosable();
}

bool HouseAdStage::Show(std::string network, AdKind kind, Viewer viewer) {
  if (playing || kind == AdKind::Banner) return false;
  HouseAdOverlay& shown = Overlay();
  shown.GetGameObject().SetAsLastSibling();
  shown.Present(NextPromotion(), kind);
  // Set before Refresh, which does nothing without it.
  playing = Playing{std::move(network), kind, std::move(viewer), Now()};
  if (auto* ui = world.GetService<engine::UiSystem>()) ui->Focus(nullptr);
  Refresh();
  AdTrace::Emit(playing->network, kind, "show");
  return true;
}

bool HouseAdStage::Finish() {
  if (!playing) return false;
  if (playing->kind == AdKind::Rewarded) {
    if (HouseAdOverlay* shown = overlay.Get()) shown->SetRewardEarned();
    AdTrace::Emit(playing->network, AdKind::Rewarded, "reward");
    // `playing` is still set here, so a Show from this callback returns false.
    if (playing->viewer.onRewardEarned) playing->viewer.onRewardEarned();
  }
  End(true);
  return true;
}

bool HouseAdStage::Close() {
  if (!playing) return false;
  // Closing a rewarded video that has reached its length goes through Finish, so the reward isn't
  // lost; with a length of 15, a close at 10 seconds ends it with `completed` false.
  if (playing->kind == AdKind::Rewarded && Completed()) return Finish();
  End(playing->kind == AdKind::Interstitial && Completed());
  return true;
}

void HouseAdStage::End(bool completed) {
  if (!playing) return;
  // Moved out and reset before the callback, so onClosed may Show the next advert straight away.
  Playing ended = std::move(*playing);
  playing.reset();
  if (HouseAdOverlay* shown = overlay.Get()) shown->Dismiss();
  AdTrace::Emit(ended.network, ended.kind, "close");
  if (ended.viewer.onClosed) ended.viewer.onClosed(completed);
}

void HouseAdStage::Update() {
  if (!playing) return;
  engine::Keyboard& keyboard = world.GetKeyboard();
  const bool escape = keyboard.IsKeyDown("escape");
  // Clears the keys only after Escape has been read, or the advert would miss it too.
  keyboard.ClearFrame();
  if (escape && IsClosable()) {
    Close();
    return;
  }
  if (playing->kind == AdKind::Rewarded && Completed()) {
    Finish();
    return;
  }
  Refresh();
}

void HouseAdStage::Refresh() {
  HouseAdOverlay* shown = overlay.Get();
  if (!shown || !playing) return;
  const bool rewarded = playing->kind == AdKind::Rewarded;
  const double length = rewarded ? settings.rewardedLength : settings.interstitialClosableAfter;
  const double left = length - Elapsed();
  // Rounds up, so 4.2 seconds left reads 5; taking off the epsilon first keeps a hair over 4 from
  // reading 5.
  const int seconds = left > engine::kTimeEpsilon ? static_cast<int>(std::ceil(left - engine::kTimeEpsilon)) : 0;
  // A length of zero counts as complete and avoids the division.
  const float progress = length > 0.0 ? static_cast<float>(std::min(1.0, Elapsed() / length)) : 1.0f;
  shown->SetCountdown(seconds, progress);
  shown->SetClosable(rewarded || seconds == 0);
}

void HouseAdStage::ShowBanner(const std::string& network, BannerPlace place) {
  engine::GameObject& canvas = Root();
  auto it = banners.find(network);
  if (it == banners.end() || !it->second) {
    it = banners.insert_or_assign(network, &HouseAdBanner::Build(canvas, "pAdBanner-" + network)).first;
  }
  HouseAdBanner& banner = *it->second;
  // A strip already on screen only moves: it keeps its promotion and writes no second `show`
  // event.
  if (banner.GetGameObject().ActiveSelf()) {
    banner.Place(place);
    return;
  }
  banner.Present(NextPromotion(), place);
  AdTrace::Emit(network, AdKind::Banner, "show");
}

void HouseAdStage::HideBanner(const std::string& network) {
  const auto it = banners.find(network);
  // A strip that is already hidden writes no second `close` event.
  if (it == banners.end() || !it->second || !it->second->GetGameObject().ActiveSelf()) return;
  it->second->Dismiss();
  AdTrace::Emit(network, AdKind::Banner, "close");
}

bool HouseAdStage::IsBannerShown(std::string_view network) const {
  const auto it = banners.find(network);
  return it != banners.end() && it->second && it->second->GetGameObject().ActiveSelf();
}

}  // namespace platform
