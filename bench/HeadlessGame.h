#pragma once

// The whole game started headless for a benchmark, as a process start would: fresh
// singletons, a scratch data folder, the shipped question database, past the splash.

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/app/App.h"
#include "engine/core/World.h"
#include "game/AnalyticManager.h"
#include "game/AudioManager.h"
#include "game/EventManager.h"
#include "game/GameManager.h"
#include "game/GameStartup.h"
#include "kit/core/SDataManager.h"
#include "kit/core/SListenerManager.h"
#include "kit/core/SLogger.h"
#include "kit/manager/SManager.h"
#include "questions/DataManager.h"

namespace bench {

inline constexpr double kFrame = 1.0 / 60.0;

inline void ResetSingletons() {
  Pelikit::SManager::ResetForTests();
  Pelikit::SListenerManager::ResetForTests();
  Pelikit::SDataManager::ResetForTests();
  Pelikit::SLogger::DestroyInstance();
  GameManager::ResetForTests();
  DataManager::ResetForTests();
  AudioManager::ResetForTests();
  EventManager::ResetForTests();
  AnalyticManager::ResetForTests();
}

inline void Step(engine::World& world, int frames) {
  for (int i = 0; i < frames; ++i) world.Step(kFrame);
}

// Starts the game in a scratch folder named after `name`, lets `seed` fill its data folder
// first (when given), runs four seconds of frames and then `body` inside the app's run;
// the folder and the singletons are cleared afterwards.
inline void RunHeadlessGame(const std::string& name, const std::function<void(const std::filesystem::path&)>& seed,
                            const std::function<void(engine::World&)>& body) {
  namespace fs = std::filesystem;
  ResetSingletons();
  const fs::path folder = fs::temp_directory_path() / ("trithuc-" + name + "-" + std::to_string(getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder / "data");
  if (seed) seed(folder / "data");
  engine::AppOptions options;
  options.headless = true;
  options.seed = 1;
  options.dataDir = (folder / "data").string();
  options.cacheDir = (folder / "cache").string();
  engine::AppInfo info = engine::AppInfo::Named("trithuc", "A benchmark of the game.", TRITHUC_ASSETS_DIR);
  info.package = fs::path(TRITHUC_SHIPPED_DATABASE).parent_path().parent_path();
  {
    engine::App app(info, options);
    app.Run([&body](engine::App& started) {
      GameStartup::Start(started);
      engine::World& world = started.GetWorld();
      Step(world, 4 * 60);
      body(world);
      started.RequestQuit();
    });
  }
  ResetSingletons();
  fs::remove_all(folder);
}

}  // namespace bench
