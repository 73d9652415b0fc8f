#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/TraceCapture.h"

#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/ui/OffscreenTarget.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

namespace testing_support {


// A world with the UI system and one canvas on a 540 × 960 screen (half the
// reference size), and an off-screen target to draw on. The target is made
// first so that it outlives the textures the UI makes on it.
class UiTestScene : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  UiTestScene()
      : ui(engine::UiSystem::Install(world, std::string(TRITHUC_ASSETS_DIR) + "/resources")),
        canvas(engine::UiFactory::CreateCanvas(world)) {}

  void Step() { world.Step(kFrame); }
  void Queue(engine::PointerEvent::Kind kind, engine::Vector2 at) { world.GetPointer().Queue({kind, at}); }
  // A press and release at one canvas point, handled in the next frame.
  void Tap(engine::Vector2 at) {
    Queue(engine::PointerEvent::Kind::Down, at);
    Queue(engine::PointerEvent::Kind::Up, at);
    Step();
  }
  // Draws one frame on the target, cleared to black first.
  void Draw() {
    target.Clear();
    ui.Draw(target.Renderer());
  }
  // The target's pixel under a canvas point.
  engine::Color PixelAt(engine::Vector2 canvasPoint) {
    const engine::Vector2 pixel = world.GetScreen().CanvasToWindow(canvasPoint);
    return target.PixelAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  }

  engine::OffscreenTarget target{540, 960};
  engine::World world{1};
  engine::UiSystem& ui;
  engine::GameObject& canvas;
};

}  // namespace testing_support
