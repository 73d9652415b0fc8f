#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Delegate.h"
#include "engine/core/World.h"

namespace engine::anim_test {

inline constexpr double kFrame = 1.0 / 60.0;

// A component that runs `action` in its Update of one given frame, the way game
// code builds sequences from its own callbacks.
class FrameAction : public Component {
 public:
  std::uint64_t frame = 0;
  std::function<void()> action;

 protected:
  void Update() override {
    if (GetWorld().GetTime().frameCount == frame && action) action();
  }
};

// A world with its animation system, stepped in headless frames, and an object
// that owns the tests' callbacks.
class AnimWorld {
 public:
  World world{1};
  AnimationSystem& anim = AnimationSystem::Install(world);
  GameObject* owner = world.CreateObject("owner");

  std::uint64_t Frame() const { return world.GetTime().frameCount; }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
  }
  // Runs frames up to and including frame `last`.
  void RunTo(std::uint64_t last) {
    while (Frame() < last) world.Step(kFrame);
  }
  // An action of `owner` that notes the frame it runs on.
  Delegate<> Mark(std::vector<std::uint64_t>& frames) {
    return {owner, [this, &frames] { frames.push_back(Frame()); }};
  }
};

}  // namespace engine::anim_test
