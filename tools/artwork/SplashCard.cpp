// Draws the splash screen's title card with the game's own look and renderer (the
// background, the emblem, the title and the tagline) and writes it as a PNG. Run by
// scripts/make-splash; the picture is committed, so the game never draws it itself.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/OffscreenTarget.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "game/scene/Theme.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;

void BuildCard(engine::World& world) {
  engine::GameObject& canvas = engine::UiFactory::CreateCanvas(world);
  Theme::Background(canvas);
  engine::Image& emblem =
      engine::UiFactory::CreateImage(canvas, "imgEmblem", engine::colors::kWhite, {560.0f, 560.0f}, {0.0f, 250.0f});
  emblem.SetSprite(Theme::kEmblem);
  Theme::Title(canvas, "lblTitle", "ĐỈNH TRI THỨC", 108.0f, {1060.0f, 160.0f}, {0.0f, -150.0f});
  Theme::Text(canvas, "lblTagline", "Mười lăm câu hỏi, một đỉnh cao", 52.0f, {1000.0f, 80.0f}, {0.0f, -270.0f})
      .SetColor(Theme::kTextDim);
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path assets = TRITHUC_ASSETS_DIR;
  const std::filesystem::path out = argc > 1 ? argv[1] : assets / "resources/Textures/splash.png";
  if (SDL_Init(0) != 0) {
    std::cerr << "splashcard: " << SDL_GetError() << '\n';
    return 1;
  }
  IMG_Init(IMG_INIT_PNG);
  int status = 0;
  {
    engine::OffscreenTarget target{kWidth, kHeight};
    engine::World world{1};
    world.GetScreen().SetSize(kWidth, kHeight);
    engine::UiSystem& ui = engine::UiSystem::Install(world, assets / "resources");
    BuildCard(world);
    world.Step(1.0 / 60.0);
    target.Clear();
    ui.Draw(target.Renderer());
    target.Flush();
    if (!target.SavePng(out)) {
      std::cerr << "splashcard: cannot write " << out << '\n';
      status = 1;
    }
  }
  IMG_Quit();
  SDL_Quit();
  return status;
}
