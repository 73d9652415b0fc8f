#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "platform/ads/AdKind.h"
#include "platform/ads/AdSettings.h"
#include "platform/ads/HouseAdBanner.h"
#include "platform/ads/Promotion.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace platform {

class HouseAdOverlay;

// Where the house adverts of both libraries appear: one full-screen advert at a time and
// a banner strip per network, on a canvas of their own that draws above everything else.
//
// While a full-screen advert shows, nothing below it gets the pointer (the overlay stops
// it), the keyboard (the stage takes each frame's keys) or typing (the focused field
// loses the focus). An interstitial becomes closable after the settings'
// `interstitialClosableAfter`; a rewarded video is closable throughout, lasts
// `rewardedLength` and earns its reward only when it reaches its end, where it closes by
// itself. Escape closes an advert whose close button shows. Main thread only.
class HouseAdStage {
 public:
  // What the library that showed an advert hears back; both run on the main thread.
  struct Viewer {
    // A rewarded video reached its end; it closes right after.
    std::function<void()> onRewardEarned;
    // The advert left the screen; `completed`: it was watched as long as it asks (an
    // interstitial until it became closable, a rewarded video to its end).
    std::function<void(bool completed)> onClosed;
  };

  HouseAdStage(engine::World& world, const AdSettings& settings);
  HouseAdStage(const HouseAdStage&) = delete;
  HouseAdStage& operator=(const HouseAdStage&) = delete;

  // The maker's apps that the adverts promote, one after the other.
  void SetPromotions(std::vector<Promotion> list);

  // Puts a full-screen advert of `kind` (not a banner) from `network` on the screen and
  // writes its `show` event. False, with nothing shown, while another one is on screen.
  bool Show(std::string network, AdKind kind, Viewer viewer);
  // Whether a full-screen advert is on screen, and of which kind.
  bool IsShowing() const { return playing.has_value(); }
  std::optional<AdKind> ShowingKind() const;
  // Whether the advert on screen shows its close button.
  bool IsClosable() const;
  // The advert on screen plays to its end (a rewarded video earns its reward) and
  // closes. False when none is on screen.
  bool Finish();
  // The advert on screen closes now (a rewarded video before its end earns nothing).
  // False when none is on screen.
  bool Close();

  // Shows `network`'s banner strip at `place` (moves it when shown already).
  void ShowBanner(const std::string& network, BannerPlace place);
  // Takes `network`'s strip off the screen; nothing when it is not shown.
  void HideBanner(const std::string& network);
  bool IsBannerShown(std::string_view network) const;

  // Input phase, after the UI's input: takes the keys while an advert is on screen
  // (Escape closes a closable one) and advances the advert's clock.
  void Update();

 private:
  struct Playing {
    std::string network;
    AdKind kind;
    Viewer viewer;
    double shownAt;
  };

  engine::GameObject& Root();
  HouseAdOverlay& Overlay();
  const Promotion& NextPromotion();
  double Now() const;
  double Elapsed() const;
  bool Completed() const;
  void Refresh();
  // Takes the advert off the screen, then tells its viewer.
  void End(bool completed);

  engine::World& world;
  const AdSettings& settings;
  engine::Ref<engine::GameObject> root;
  engine::Ref<HouseAdOverlay> overlay;
  std::map<std::string, engine::Ref<HouseAdBanner>, std::less<>> banners;
  std::vector<Promotion> promotions;
  std::size_t nextPromotion = 0;
  std::optional<Playing> playing;
};

}  // namespace platform
