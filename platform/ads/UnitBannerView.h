#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "platform/ads/HouseAdBanner.h"
#include "platform/ads/UnitAd.h"

namespace platform {

// A banner of the first library: a strip across the screen at one of seven position
// codes. It shows itself once loaded, unless it has been hidden; Show and Hide switch it
// on and off, Destroy takes it away for good. Raises loaded and failedToLoad; house
// banners have no click-through, so opening, closed and leavingApplication are never raised.
class UnitBannerView : public UnitAd {
 public:
  // The one size the house banners come in: the full width of the screen, 150 canvas units high.
  enum class Size { SmartBanner };
  // Position codes; a full-width strip at a corner sits at that edge.
  enum class Position { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };

  // A banner for `unitId` of `library` at `position`; main thread. A position code
  // outside the seven places the strip at the bottom.
  static std::shared_ptr<UnitBannerView> Create(UnitAds& library, std::string unitId, Size size, Position position);

  // Main thread: shows the banner (at once when loaded, else once it loads).
  void Show();
  // Main thread: takes the banner off the screen until the next Show.
  void Hide();
  // Main thread: takes the banner off the screen for good.
  void Destroy() override;

  Position GetPosition() const { return position; }
  // Where the strip sits on the screen.
  BannerPlace Place() const;

 protected:
  // Worker: a loaded banner that is to be seen goes on the screen at the next frame.
  void OnLoaded() override;

 private:
  UnitBannerView(UnitAds& library, std::string unitId, Position position)
      : UnitAd(library, AdKind::Banner, std::move(unitId)), position(position) {}
  // Main thread: puts the strip on the stage when it is loaded and to be seen.
  void Present();

  const Position position;
  std::atomic<bool> visible{true};
};

}  // namespace platform
