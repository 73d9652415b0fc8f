#pragma once

// A start of the kit inside a scene with UI: the shipped configuration, a World with the
// UI system, a canvas on request, and the kit's elements found by their object names.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/PointerEvent.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "kit/manager/SManager.h"
#include "KitTestSupport.h"

namespace kittest {

// Portrait and Vietnamese, as the game ships.
inline constexpr std::string_view kPortraitVietnamese = R"({"App": {"IsVertical": 1, "ApplyLang": 0}})";

class KitScene {
 public:
  // `config` is the shipped configuration's text; none leaves the kit without one.
  explicit KitScene(std::optional<std::string_view> config = kPortraitVietnamese)
      : start(folder / "data", folder / "resources") {
    engine::UiSystem::Install(start.World(), std::string(TRITHUC_ASSETS_DIR) + "/resources");
    if (config) WriteFile(folder / "resources/Pelikit/Files/config_app_local-android.json", *config);
  }
  KitScene(const KitScene&) = delete;
  KitScene& operator=(const KitScene&) = delete;

  engine::World& World() { return start.World(); }
  void Step(int frames = 1) { start.Step(frames); }
  std::uint64_t Frame() { return World().GetTime().frameCount; }

  // A root canvas, with a first child standing for the game's screens.
  engine::GameObject& AddCanvas() {
    engine::GameObject& canvas = engine::UiFactory::CreateCanvas(World());
    engine::UiFactory::CreateElement(canvas, "pGame", {1080.0f, 1920.0f});
    return canvas;
  }
  // The kit manager; made (with its templates registered) on the first call.
  Pelikit::SManager& Kit() { return *Pelikit::SManager::Instance(); }
  // The kit's start-up.
  Pelikit::SManager& Started() {
    Kit().Init(false);
    return Kit();
  }

  // The object at `path` ("SDK_CONTAINER/SDK_TOAST_MESSAGE"), active or not, below any root.
  engine::GameObject* Object(std::string_view path) {
    for (std::size_t i = 0; i < World().RootCount(); ++i) {
      engine::GameObject* root = World().Root(i);
      if (engine::GameObject* found = root->FindChild(path)) return found;
    }
    return nullptr;
  }
  engine::GameObject* ToastPanel() { return Object("SDK_CONTAINER/SDK_TOAST_MESSAGE/pContainer"); }
  engine::Label* ToastLabel() {
    engine::GameObject* label = Object("SDK_CONTAINER/SDK_TOAST_MESSAGE/pContainer/lblMess");
    return label ? label->GetComponent<engine::Label>() : nullptr;
  }
  engine::Image* ToastImage() {
    engine::GameObject* panel = ToastPanel();
    return panel ? panel->GetComponent<engine::Image>() : nullptr;
  }

  // A press and release at a canvas point, handled in the next frame.
  void Tap(engine::Vector2 at) {
    World().GetPointer().Queue({engine::PointerEvent::Kind::Down, at});
    World().GetPointer().Queue({engine::PointerEvent::Kind::Up, at});
    Step();
  }

 private:
  TempDir folder;
  KitWorld start;
};

}  // namespace kittest
