/*
 * Takes a snapshot by asking each owner for its own count. Objects and sprites come from
 * process-wide counters, sequences, routines and requests from the given World, and listeners from
 * the kit's bus, so two snapshots can be compared field by field.
 */
#include "game/LiveCounts.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/io/WebClient.h"
#include "engine/ui/Sprite.h"
#include "kit/core/SListenerManager.h"

namespace {

std::size_t BusCallbacks() {
  const Pelikit::SListenerManager* bus = Pelikit::SListenerManager::Instance();
  if (!bus) return 0;
  std::size_t count = 0;
  for (std::size_t type = 0; type < Pelikit::kSListenTypeCount; ++type) {
    // A type without a group adds nothing. The sum runs per type, so a callback registered under
    // two types counts as two.
    if (const Pelikit::SGroupListenter* group = bus->Group(static_cast<Pelikit::SListenType>(type))) {
      count += group->Actions().size();
    }
  }
  return count;
}

}  // namespace

LiveCounts LiveCounts::Of(engine::World& world) {
  LiveCounts counts;
  counts.objects = engine::Object::LiveCount();
  counts.sprites = engine::Sprite::LiveCount();
  // When the service is missing the field keeps its initial 0.
  if (const engine::AnimationSystem* anim = world.GetService<engine::AnimationSystem>()) {
    counts.sequences = anim->ActiveCount();
  }
  counts.routines = world.Routines().Count();
  if (const engine::WebClient* web = world.GetService<engine::WebClient>()) counts.requests = web->PendingCount();
  counts.listeners = BusCallbacks();
  return counts;
}

std::string LiveCounts::ToString() const {
  return "objects " + std::to_string(objects) + ", sprites " + std::to_string(sprites) + ", sequences " +
         std::to_string(sequences) + ", routines " + std::to_string(routines) + ", requests " +
         std::to_string(requests) + ", listeners " + std::to_string(listeners);
}
