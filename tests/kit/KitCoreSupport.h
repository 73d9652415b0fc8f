#pragma once

// Fixtures shared by the tests of the kit's core and of what builds on it without the kit
// manager (the question bank): scratch folders, a World with the engine services the kit
// reads, captures of the engine log and the trace, and the reset of the core's
// process-wide singletons that every test starts from. KitTestSupport.h adds the kit
// manager.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/TempDir.h"
#include "support/TraceCapture.h"

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/io/Folders.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/Resources.h"
#include "kit/core/SDataManager.h"
#include "kit/core/SListenerManager.h"
#include "kit/core/SLogger.h"

namespace kittest {

inline constexpr double kFrame = 1.0 / 60.0;

// Forgets the core's singletons, as at process start.
inline void ResetKitCore() {
  Pelikit::SListenerManager::ResetForTests();
  Pelikit::SDataManager::ResetForTests();
  Pelikit::SLogger::DestroyInstance();
}

// A fixture's first member: the singletons `Reset` forgets start clean before the rest is
// made and are left clean after the rest has gone; meanwhile the engine log writes
// nothing to standard error (listeners still see every line), as once the kit has started.
template <void (*Reset)()>
class BasicKitReset {
 public:
  BasicKitReset() : logWasEnabled(engine::Log::IsEnabled()) {
    Reset();
    engine::Log::SetEnabled(false);
  }
  ~BasicKitReset() {
    Reset();
    engine::Log::SetEnabled(logWasEnabled);
  }
  BasicKitReset(const BasicKitReset&) = delete;
  BasicKitReset& operator=(const BasicKitReset&) = delete;

 private:
  bool logWasEnabled;
};

using KitCoreReset = BasicKitReset<ResetKitCore>;

using testing_support::TempDir;

inline void WriteFile(const std::filesystem::path& file, std::string_view content) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

// One application start: the singletons of `Reset` forgotten (see BasicKitReset), a World
// with the preference store in `data`/preferences.json, the folders and the resources
// under `resources`.
template <class Reset>
class BasicKitWorld {
 public:
  BasicKitWorld(const std::filesystem::path& data, const std::filesystem::path& resources, std::uint64_t seed = 1)
      : world(std::make_unique<engine::World>(seed)) {
    world->AddService(std::make_unique<engine::PreferenceStore>(data / "preferences.json"));
    world->AddService(std::make_unique<engine::Resources>(resources));
    world->AddService(std::make_unique<engine::Folders>(data, data / "cache", data / "package", resources));
  }
  BasicKitWorld(const BasicKitWorld&) = delete;
  BasicKitWorld& operator=(const BasicKitWorld&) = delete;

  engine::World& World() { return *world; }
  engine::PreferenceStore& Preferences() { return *world->GetService<engine::PreferenceStore>(); }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world->Step(kFrame);
  }

 private:
  Reset reset;
  std::unique_ptr<engine::World> world;
};

using KitCoreWorld = BasicKitWorld<KitCoreReset>;

// The engine log lines written while it lives.
class LogLines {
 public:
  struct Line {
    engine::LogLevel level;
    std::string text;
    friend bool operator==(const Line&, const Line&) = default;
  };

  LogLines() {
    id = engine::Log::AddListener([this](engine::LogLevel level, std::string_view text) {
      std::lock_guard lock(mutex);
      lines.push_back({level, std::string(text)});
    });
  }
  ~LogLines() { engine::Log::RemoveListener(id); }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;

  std::vector<Line> All() const {
    std::lock_guard lock(mutex);
    return lines;
  }

 private:
  mutable std::mutex mutex;
  std::vector<Line> lines;
  std::uint64_t id = 0;
};

using testing_support::TraceCapture;

}  // namespace kittest
