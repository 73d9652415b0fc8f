#include "engine/anim/AnimationSystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/FramePhase.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

AnimationSystem::AnimationSystem(const Time& clock) : clock(clock) {}

AnimationSystem::~AnimationSystem() = default;

AnimationSystem& AnimationSystem::Install(World& world) {
  if (AnimationSystem* existing = world.GetService<AnimationSystem>()) return *existing;
  AnimationSystem& system = world.AddService(std::make_unique<AnimationSystem>(world.GetTime()));
  world.AddFrameHook(FramePhase::Animation, [&system] { system.Update(); });
  return system;
}

AnimationSystem& AnimationSystem::Of(World& world) { return Install(world); }

std::string AnimationSystem::TagOf(const Object& object) { return std::to_string(object.InstanceId()); }

Sequence AnimationSystem::CreateSequence() {
  sequences.push_back(std::make_unique<SequenceState>(clock.frameCount, defaultEase));
  return Sequence(*sequences.back());
}

Sequence AnimationSystem::Play(Tween tween) {
  Sequence sequence = CreateSequence();
  sequence.SetTarget(tween.Target());
  sequence.Append(std::move(tween));
  return sequence;
}

template <class Action>
void AnimationSystem::ForEachTagged(std::string_view tag, Action action) {
  // Sequences built by the actions themselves are not visited.
  const std::size_t count = sequences.size();
  for (std::size_t i = 0; i < count; ++i) {
    SequenceState& state = *sequences[i];
    if (state.IsAlive() && state.Id() == tag) action(state);
  }
}

void AnimationSystem::KillByTag(std::string_view tag) {
  ForEachTagged(tag, [](SequenceState& state) { state.Kill(); });
}

void AnimationSystem::KillAll() {
  const std::size_t count = sequences.size();
  for (std::size_t i = 0; i < count; ++i) sequences[i]->Kill();
}

void AnimationSystem::CompleteByTag(std::string_view tag) {
  ForEachTagged(tag, [](SequenceState& state) { state.Complete(); });
}

void AnimationSystem::PauseByTag(std::string_view tag) {
  ForEachTagged(tag, [](SequenceState& state) { state.Pause(); });
}

void AnimationSystem::ResumeByTag(std::string_view tag) {
  ForEachTagged(tag, [](SequenceState& state) { state.Resume(); });
}

bool AnimationSystem::IsRunning(std::string_view tag) const {
  return std::any_of(sequences.begin(), sequences.end(),
                     [tag](const auto& state) { return state->IsAlive() && state->Id() == tag; });
}

bool AnimationSystem::IsPlaying(std::string_view tag) const {
  return std::any_of(sequences.begin(), sequences.end(), [tag](const auto& state) {
    return state->IsAlive() && !state->IsPaused() && state->Id() == tag;
  });
}

std::size_t AnimationSystem::ActiveCount() const {
  return static_cast<std::size_t>(
      std::count_if(sequences.begin(), sequences.end(), [](const auto& state) { return state->IsAlive(); }));
}

void AnimationSystem::Update() {
  std::size_t gone = 0;
  // By index: the steps may build sequences, which join this same update.
  for (std::size_t i = 0; i < sequences.size(); ++i) {
    SequenceState& state = *sequences[i];
    state.Advance(clock);
    if (!state.IsAlive()) ++gone;
  }
  if (gone > 0) Sweep();
}

void AnimationSystem::Sweep() {
  for (auto& state : sequences) {
    if (!state->IsAlive()) ended.push_back(std::move(state));
  }
  if (ended.empty()) return;
  std::erase(sequences, nullptr);
  // Freed last: the destructors of captured values may build new sequences.
  ended.clear();
}

}  // namespace engine
