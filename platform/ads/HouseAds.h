#pragma once

#include <atomic>
#include <optional>
#include <vector>

#include "platform/ads/AdSettings.h"
#include "platform/ads/HouseAdStage.h"
#include "platform/ads/Promotion.h"

namespace engine {
class World;
}

namespace platform {

// What the two advertising libraries share, as a service of the World: their settings,
// the stage where their adverts appear, the maker's apps the adverts promote, and the
// switches the driver turns (fill on or off, the next show failing).
class HouseAds {
 public:
  HouseAds(engine::World& world, AdSettings settings);
  HouseAds(const HouseAds&) = delete;
  HouseAds& operator=(const HouseAds&) = delete;

  // Makes this service and both libraries (UnitAds, PlacementAds) services of `world`,
  // with the "ads" section of the world's Settings (defaults without them), and hooks the
  // stage into the frame. Once per World.
  static HouseAds& Install(engine::World& world);
  // The same with `settings`.
  static HouseAds& Install(engine::World& world, AdSettings settings);
  // The world's service; none before Install.
  static HouseAds* Of(engine::World& world);

  const AdSettings& Settings() const { return settings; }
  HouseAdStage& Stage() { return stage; }

  // The maker's apps the adverts promote; main thread.
  void SetPromotions(std::vector<Promotion> list) { stage.SetPromotions(std::move(list)); }

  // From now on every load succeeds (true) or fails (false), whatever the fill rate; any thread.
  void SetFill(bool on) { fill.store(on ? kFillOn : kFillOff, std::memory_order_relaxed); }
  // Whether a load fills: the driver's switch, or else `draw` (uniform in [0, 1)) below
  // the fill rate; any thread.
  bool Fills(double draw) const;

  // The next full-screen show fails; main thread.
  void FailNextShow() { failNextShow = true; }
  // Whether this show is the one to fail (and forgets the request); main thread.
  bool TakeShowFailure();

 private:
  static constexpr int kFillByRate = 0;
  static constexpr int kFillOn = 1;
  static constexpr int kFillOff = 2;

  AdSettings settings;
  HouseAdStage stage;
  std::atomic<int> fill{kFillByRate};
  bool failNextShow = false;
};

}  // namespace platform
