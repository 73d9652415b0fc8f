#include "game/scene/SplashLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/SpriteRenderer.h"
#include "game/SplashScreen.h"

namespace {

// The title card drawn by scripts/make-splash.
constexpr const char* kTitleCard = "Textures/splash";

}  // namespace

engine::GameObject& SplashLayout::Build(engine::World& world, engine::GameObject& containerUI) {
  engine::GameObject& splash = *world.CreateObject("SplashScreen");
  auto* picture = splash.AddComponent<engine::SpriteRenderer>();
  picture->SetSprite(kTitleCard);
  // Clear until the first frame's fade-in gives it its opacity.
  picture->SetColor(engine::colors::kWhite.WithAlpha(0.0f));
  SplashScreen::Setup setup;
  setup.containerUI = &containerUI;
  splash.AddComponent<SplashScreen>(setup);
  return splash;
}
