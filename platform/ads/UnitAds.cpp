#include "platform/ads/UnitAds.h"

#include "engine/core/World.h"
#include "platform/ads/HouseAds.h"

namespace platform {

UnitAds::UnitAds(engine::World& world, HouseAds& house)
    : house(house), random(static_cast<std::uint64_t>(world.GetRandom().Value() * 9007199254740992.0)) {
  world.AddFrameHook(engine::FramePhase::Input, [this, &world] {
    worker.SetClock(world.GetTime().unscaledTime);
    executor.RunPending();
  });
  world.AddFrameHook(engine::FramePhase::Animation, [this] { worker.HandOver(); });
  world.AddFrameHook(engine::FramePhase::Draw, [this] { worker.Finish(); });
}

UnitAds* UnitAds::Of(engine::World& world) { return world.GetService<UnitAds>(); }

void UnitAds::Initialize(std::function<void()> onComplete) {
  worker.Post([this, onComplete = std::move(onComplete)] {
    initialized.store(true, std::memory_order_release);
    if (onComplete) onComplete();
  });
}

const AdSettings::TestUnits& UnitAds::TestUnits() const { return house.Settings().testUnits; }

bool UnitAds::DrawFill() { return house.Fills(std::uniform_real_distribution<double>(0.0, 1.0)(random)); }

}  // namespace platform
