/*
 * Keeps the library's initialised flag and its random draws, both written from work on the worker.
 */
#include "platform/ads/UnitAds.h"

#include "engine/core/World.h"
#include "platform/ads/HouseAds.h"

namespace platform {

UnitAds::UnitAds(engine::World& world, HouseAds& house)
    : house(house), random(AdLibraryThreads::Seed(world)), threads(world, "first ad library") {}

UnitAds* UnitAds::Of(engine::World& world) { return world.GetService<UnitAds>(); }

void UnitAds::Initialize(std::function<void()> onComplete) {
  threads.Worker().Post([this, onComplete = std::move(onComplete)] {
    // Set first, so `onComplete` already sees IsInitialized return true.
    initialized.store(true, std::memory_order_release);
    if (onComplete) onComplete();
  });
}

const AdSettings::TestUnits& UnitAds::TestUnits() const { return house.Settings().testUnits; }

// The generator has no lock, so calls must stay on the worker.
bool UnitAds::DrawFill() { return house.Fills(std::uniform_real_distribution<double>(0.0, 1.0)(random)); }

}  // namespace platform
