/*
 * Sets up a World's advertising: HouseAds holds the settings and the stage and goes in first,
 * because both libraries receive a reference to it; the stage's frame hook comes last. It also
 * answers whether a load fills and whether the next show fails.
 */
#include "platform/ads/HouseAds.h"

#include <memory>
#include <utility>

#include "engine/core/World.h"
#include "engine/io/Settings.h"
#include "platform/ads/PlacementAds.h"
#include "platform/ads/UnitAds.h"

namespace platform {

// The stage keeps a reference, so it gets the member and not the moved-from parameter of the same
// name.
HouseAds::HouseAds(engine::World& world, AdSettings settings) : settings(std::move(settings)), stage(world, this->settings) {}

HouseAds& HouseAds::Install(engine::World& world) {
  const engine::Settings* deployment = world.GetService<engine::Settings>();
  return Install(world, deployment ? AdSettings::From(*deployment) : AdSettings::Defaults());
}

HouseAds& HouseAds::Install(engine::World& world, AdSettings settings) {
  HouseAds& house = world.AddService(std::make_unique<HouseAds>(world, std::move(settings)));
  world.AddService(std::make_unique<UnitAds>(world, house));
  world.AddService(std::make_unique<PlacementAds>(world, house));
  // After the libraries' own input hooks, so that what the stage raises is timed by this
  // frame's ad clock.
  world.AddFrameHook(engine::FramePhase::Input, [&house] { house.stage.Update(); });
  return house;
}

HouseAds* HouseAds::Of(engine::World& world) { return world.GetService<HouseAds>(); }

bool HouseAds::Fills(double draw) const {
  switch (fill.load(std::memory_order_relaxed)) {
    case kFillOn: return true;
    case kFillOff: return false;
    // With a fill rate of 0.8, a draw of 0.79 fills and 0.8 doesn't.
    default: return draw < settings.fillRate;
  }
}

// Reads and clears the flag together, so one request fails one show.
bool HouseAds::TakeShowFailure() { return std::exchange(failNextShow, false); }

}  // namespace platform
