#pragma once

// Fixtures of the game's scene tests: the game's singletons forgotten around each test,
// and a headless start of the whole game (the app shell's services, the desktop
// services, the scene) in which a test steps game time frame by frame and touches the
// objects a player touches.

#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/PointerEvent.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "game/AnalyticManager.h"
#include "game/AudioManager.h"
#include "game/EventManager.h"
#include "game/GameManager.h"
#include "game/GameStartup.h"
#include "game/MainScene.h"
#include "kit/KitTestSupport.h"
#include "questions/DataManager.h"

namespace gametest {

inline constexpr double kFrame = 1.0 / 60.0;

// Forgets the kit's and the game's singletons, as at process start.
inline void ResetGame() {
  kittest::ResetKit();
  GameManager::ResetForTests();
  DataManager::ResetForTests();
  AudioManager::ResetForTests();
  EventManager::ResetForTests();
  AnalyticManager::ResetForTests();
}

using GameReset = kittest::BasicKitReset<ResetGame>;

// One headless start of the game in fresh folders, with the shipped settings, the built
// question database and a fixed random seed. Play runs the test's body once the scene is
// built, before the first frame; the body steps frames itself.
class GameRun {
 public:
  // Options beyond the folders (--mute, a seed…) may be set before Play.
  engine::AppOptions options;

  GameRun() {
    options.headless = true;
    options.seed = 1;
    options.dataDir = (folder / "data").string();
    options.cacheDir = (folder / "cache").string();
  }
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  // Starts the game and runs `body`; the run's exit status.
  int Play(const std::function<void(GameRun&)>& body) {
    engine::AppInfo info = engine::AppInfo::Named("trithuc", "The game under test.", TRITHUC_ASSETS_DIR);
    info.package = std::filesystem::path(TRITHUC_SHIPPED_DATABASE).parent_path().parent_path();
    engine::App running(info, options);
    app = &running;
    const int status = running.Run([this, &body](engine::App& started) {
      GameStartup::Start(started);
      body(*this);
      started.RequestQuit();
    });
    app = nullptr;
    return status;
  }

  engine::App& App() { return *app; }
  engine::World& World() { return app->GetWorld(); }
  const std::filesystem::path& Folder() const { return folder.Path(); }

  // Runs `frames` frames of 1/60 s.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) World().Step(kFrame);
  }
  // Runs frames until `seconds` more of game time have passed.
  void Wait(double seconds) { Step(static_cast<int>(std::ceil(seconds / kFrame - 1e-6))); }

  // The scene's root component, found also while the splash hides the interface.
  MainScene* Scene() { return World().FindObjectOfType<MainScene>(true); }

  // Runs frames until the splash screen has gone and the menu shows (the splash takes
  // three seconds); fails the test when it does not go within ten.
  void PastSplash() {
    for (int frame = 0; frame < 600 && Find("SplashScreen"); ++frame) Step();
    EXPECT_EQ(Find("SplashScreen"), nullptr) << "the splash screen is still up";
  }

  // The first active object named `name` (or with that path suffix); none.
  engine::GameObject* Find(std::string_view name) { return World().Find(name); }
  bool IsActive(std::string_view name) { return Find(name) != nullptr; }
  // The text of the active label `name`; none when there is no such label.
  std::optional<std::string> Text(std::string_view name) {
    engine::GameObject* object = Find(name);
    auto* label = object ? object->GetComponent<engine::Label>() : nullptr;
    if (!label) return std::nullopt;
    return label->Text();
  }

  // A press and release at the centre of the active object `name`, through the UI's
  // pointer input, handled in the next frame; fails the test when there is no such object.
  void Click(std::string_view name) {
    engine::GameObject* target = Find(name);
    if (!target) {
      ADD_FAILURE() << "no active object named " << name;
      return;
    }
    const engine::Vector2 at = World().GetPointer().CentreOf(*target);
    World().GetPointer().Queue({engine::PointerEvent::Kind::Down, at});
    World().GetPointer().Queue({engine::PointerEvent::Kind::Up, at});
    Step();
  }
  // Key `key` goes down (and up) in the next frame, which runs.
  void Key(std::string_view key) {
    World().GetKeyboard().QueueKeyDown(std::string(key));
    World().GetKeyboard().QueueKeyUp(std::string(key));
    Step();
  }

 private:
  GameReset reset;
  kittest::TempDir folder;
  engine::App* app = nullptr;
};

}  // namespace gametest
