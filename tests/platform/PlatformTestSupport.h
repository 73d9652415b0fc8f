#pragma once

// Fixtures shared by the desktop services' tests: a scratch folder, a World with the UI
// (for the overlays), a wall clock the test moves, and helpers to find and press the
// overlays' widgets.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "support/LogCapture.h"
#include "support/ManualClock.h"
#include "support/TempDir.h"
#include "support/TraceCapture.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace platformtest {

using testing_support::LogCapture;
using testing_support::ManualClock;
using testing_support::TempDir;
using testing_support::TraceCapture;

inline constexpr double kFrame = 1.0 / 60.0;

inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void WriteFile(const std::filesystem::path& file, std::string_view content) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

// A World with the UI system, for the overlays.
class UiWorld {
 public:
  UiWorld() : world(std::make_unique<engine::World>(1)) {
    engine::UiSystem::Install(*world, std::string(TRITHUC_ASSETS_DIR) + "/resources");
  }

  engine::World& World() { return *world; }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world->Step(kFrame);
  }
  // The object at `path` below the root named `root`; none.
  engine::GameObject* Object(std::string_view root, std::string_view path) const {
    for (std::size_t i = 0; i < world->RootCount(); ++i) {
      engine::GameObject* candidate = world->Root(i);
      if (candidate->Name() == root && !candidate->IsDestroyQueued()) return candidate->FindChild(path);
    }
    return nullptr;
  }
  // The label text at `path` below `root`; "<none>" when there is no such label.
  std::string Text(std::string_view root, std::string_view path) const {
    engine::GameObject* object = Object(root, path);
    engine::Label* label = object ? object->GetComponent<engine::Label>() : nullptr;
    return label ? label->Text() : "<none>";
  }
  // A press and release at the centre of the object at `path` below `root`, handled in
  // the next frame through the UI's pointer input.
  void Click(std::string_view root, std::string_view path) {
    engine::GameObject* object = Object(root, path);
    ASSERT_NE(object, nullptr) << root << "/" << path;
    const engine::Vector2 at = object->GetComponent<engine::RectTransform>()->CanvasCentre();
    world->GetPointer().Queue({engine::PointerEvent::Kind::Down, at});
    world->GetPointer().Queue({engine::PointerEvent::Kind::Up, at});
    Step();
  }
  // Whether a root named `root` is in the scene and not on its way out.
  bool HasRoot(std::string_view root) const {
    for (std::size_t i = 0; i < world->RootCount(); ++i) {
      if (world->Root(i)->Name() == root && !world->Root(i)->IsDestroyQueued()) return true;
    }
    return false;
  }

 private:
  std::unique_ptr<engine::World> world;
};

}  // namespace platformtest
