/*
 * Turns a banner's visible, loaded and destroyed states into show and hide calls on the house
 * stage. Show and the task queued by OnLoaded both end in Present, which draws once all three
 * states allow it. The stage is addressed by network name, not by banner.
 */
#include "platform/ads/UnitBannerView.h"

#include "platform/ads/HouseAds.h"
#include "platform/ads/UnitAds.h"

namespace platform {

std::shared_ptr<UnitBannerView> UnitBannerView::Create(UnitAds& library, std::string unitId, Size /*size*/,
                                                       Position position) {
  return std::shared_ptr<UnitBannerView>(new UnitBannerView(library, std::move(unitId), position));
}

BannerPlace UnitBannerView::Place() const {
  switch (position) {
    case Position::Top:
    case Position::TopLeft:
    case Position::TopRight: return BannerPlace::Top;
    case Position::Center: return BannerPlace::Centre;
    default: return BannerPlace::Bottom;
  }
}

void UnitBannerView::Show() {
  if (IsDestroyed()) return;
  visible.store(true, std::memory_order_release);
  Present();
}

void UnitBannerView::Hide() {
  // Cleared first, so a Present still queued by OnLoaded finds nothing to show.
  visible.store(false, std::memory_order_release);
  library.House().Stage().HideBanner(std::string(UnitAds::kNetwork));
}

void UnitBannerView::Destroy() {
  // Read before the base call changes it; a repeated Destroy then leaves the network's stage
  // banner alone.
  const bool wasDestroyed = IsDestroyed();
  UnitAd::Destroy();
  if (!wasDestroyed) library.House().Stage().HideBanner(std::string(UnitAds::kNetwork));
}

void UnitBannerView::OnLoaded() {
  // Weak, so a queued task does not keep a released banner alive.
  const std::weak_ptr<UnitAd> self = weak_from_this();
  library.ExecuteInUpdate([self] {
    if (const auto ad = self.lock()) static_cast<UnitBannerView&>(*ad).Present();
  });
}

void UnitBannerView::Present() {
  if (IsDestroyed() || !IsLoaded() || !visible.load(std::memory_order_acquire)) return;
  library.House().Stage().ShowBanner(std::string(UnitAds::kNetwork), Place());
}

}  // namespace platform
