#include "engine/anim/AnimationSystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/FramePhase.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

AnimationSystem::AnimationSystem(const Time& clock) : clock(clock) {}

AnimationSystem::~AnimationSystem() {
  // Ended first, then freed while the list is whole: the destructors of captured values
  // may still reach the system, and must find nothing left to run.
  for (const std::uint32_t slot : order) store.Drop(slot);
  for (std::size_t i = 0; i < order.size(); ++i) store.Release(order[i]);
}

AnimationSystem& AnimationSystem::Install(World& world) {
  if (AnimationSystem* existing = world.GetService<AnimationSystem>()) return *existing;
  AnimationSystem& system = world.AddService(std::make_unique<AnimationSystem>(world.GetTime()));
  world.AddFrameHook(FramePhase::Animation, [&system] { system.Update(); });
  return system;
}

AnimationSystem& AnimationSystem::Of(World& world) { return Install(world); }

std::string AnimationSystem::TagOf(const Object& object) { return std::to_string(object.InstanceId()); }

Sequence AnimationSystem::CreateSequence() {
  const std::uint32_t slot = store.Create(clock.frameCount, defaultEase);
  order.push_back(slot);
  return Sequence(store, slot);
}

Sequence AnimationSystem::Play(Tween tween) {
  const std::uint32_t slot = store.Create(clock.frameCount, defaultEase);
  order.push_back(slot);
  store.SetTarget(slot, tween.Target());
  store.Append(slot, std::move(tween));
  return Sequence(store, slot);
}

template <class Action>
void AnimationSystem::ForEachTagged(std::string_view tag, Action action) {
  // Sequences built by the actions themselves are not visited.
  const std::size_t count = order.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t slot = order[i];
    if (store.IsAlive(slot) && store.Id(slot) == tag) action(slot);
  }
}

void AnimationSystem::KillByTag(std::string_view tag) {
  ForEachTagged(tag, [this](std::uint32_t slot) { store.Kill(slot); });
}

void AnimationSystem::KillAll() {
  const std::size_t count = order.size();
  for (std::size_t i = 0; i < count; ++i) store.Kill(order[i]);
}

void AnimationSystem::CompleteByTag(std::string_view tag) {
  ForEachTagged(tag, [this](std::uint32_t slot) { store.Complete(slot); });
}

void AnimationSystem::PauseByTag(std::string_view tag) {
  ForEachTagged(tag, [this](std::uint32_t slot) { store.Pause(slot); });
}

void AnimationSystem::ResumeByTag(std::string_view tag) {
  ForEachTagged(tag, [this](std::uint32_t slot) { store.Resume(slot); });
}

bool AnimationSystem::IsRunning(std::string_view tag) const {
  return std::any_of(order.begin(), order.end(),
                     [this, tag](std::uint32_t slot) { return store.IsAlive(slot) && store.Id(slot) == tag; });
}

bool AnimationSystem::IsPlaying(std::string_view tag) const {
  return std::any_of(order.begin(), order.end(), [this, tag](std::uint32_t slot) {
    return store.IsAlive(slot) && !store.IsPaused(slot) && store.Id(slot) == tag;
  });
}

std::size_t AnimationSystem::ActiveCount() const {
  return static_cast<std::size_t>(
      std::count_if(order.begin(), order.end(), [this](std::uint32_t slot) { return store.IsAlive(slot); }));
}

void AnimationSystem::Update() {
  bool gone = false;
  // By index: the steps may build sequences, which join this same update.
  for (std::size_t i = 0; i < order.size(); ++i) gone |= !store.Advance(order[i], clock);
  if (gone) Sweep();
}

void AnimationSystem::Sweep() {
  std::size_t kept = 0;
  for (const std::uint32_t slot : order) {
    if (store.IsAlive(slot)) {
      order[kept++] = slot;
    } else {
      ended.push_back(slot);
    }
  }
  order.resize(kept);
  // Freed last, newest first so that the next sequences built take the slots in the
  // order these had: the destructors of captured values may build new sequences.
  for (std::size_t i = ended.size(); i-- > 0;) store.Release(ended[i]);
  ended.clear();
}

}  // namespace engine
