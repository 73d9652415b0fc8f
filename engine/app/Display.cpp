/*
 * Owns the SDL window or off-screen surface and the renderer that draws to it, and runs the draw
 * phase over the registered layers. The constructor settles the size shared with Screen, and
 * OnResized keeps Screen in step later. A screenshot is a request that waits for the next
 * DrawFrame; if writing it fails, the reason is kept until TakeScreenshotFailure collects it, so
 * nothing is thrown in the middle of a frame.
 */
#include "engine/app/Display.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"

namespace engine {
namespace {

std::runtime_error SdlFailure(const std::string& what) { return std::runtime_error(what + ": " + SDL_GetError()); }

}  // namespace

Display::Display(Mode mode, Screen& screen, bool vSync, const std::string& title) : mode(mode), screen(screen) {
  if (mode == Mode::OffScreen) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, screen.Width(), screen.Height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw SdlFailure("off-screen surface");
    renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) throw SdlFailure("software renderer");
  } else {
    SDL_Rect usable{};
    // When SDL cannot tell the usable area, the screen keeps its size. Otherwise the screen is
    // resized before the window is created, so both start with the same numbers.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
      const auto [width, height] = FitWindow({screen.Width(), screen.Height()}, {usable.w, usable.h});
      screen.SetSize(width, height);
    }
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screen.Width(),
                              screen.Height(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) throw SdlFailure("window");
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (vSync ? SDL_RENDERER_PRESENTVSYNC : 0);
    renderer = SDL_CreateRenderer(window, -1, flags);
    // Without an accelerated renderer the window falls back to software drawing, and the vsync
    // request is dropped.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) throw SdlFailure("renderer");
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

// The renderer goes first, as it draws into the surface or window released after it.
Display::~Display() {
  if (renderer) SDL_DestroyRenderer(renderer);
  if (surface) SDL_FreeSurface(surface);
  if (window) SDL_DestroyWindow(window);
}

std::pair<int, int> Display::FitWindow(std::pair<int, int> wanted, std::pair<int, int> usable) {
  if (usable.first <= 0 || usable.second <= 0 || wanted.first <= 0 || wanted.second <= 0) return wanted;
  // The 1.0 keeps a small window from being enlarged. Wanted 1000x2000 on a usable 1600x1000:
  // height allows 900/2000 = 0.45, width 1.6, so the scale is 0.45 and the window 450x900.
  const double scale = std::min({1.0, 0.9 * usable.second / wanted.second,
                                 static_cast<double>(usable.first) / wanted.first});
  return {std::max(1, static_cast<int>(std::floor(wanted.first * scale))),
          std::max(1, static_cast<int>(std::floor(wanted.second * scale)))};
}

void Display::OnResized(int width, int height) { screen.SetSize(width, height); }

void Display::SetIcon(const std::string& file) {
  if (!window) return;
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> icon(IMG_Load(file.c_str()), SDL_FreeSurface);
  if (!icon) {
    Log::Warning("window icon " + file + " could not be read: " + IMG_GetError());
    return;
  }
  SDL_SetWindowIcon(window, icon.get());
}

void Display::ToggleFullscreen() {
  if (!window) return;
  const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    Log::Warning(std::string("full screen could not be switched: ") + SDL_GetError());
  }
}

void Display::DrawFrame() {
  // Off-screen, layers are not even called without a pending screenshot, so they must not carry
  // work that every frame needs.
  if (mode == Mode::OffScreen && !screenshot) return;
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  for (Layer& layer : layers) {
    // A throwing layer is logged and the layers after it still draw.
    try {
      layer(*renderer);
    } catch (...) {
      LogFailure("draw layer", nullptr, std::current_exception());
    }
  }
  // Must come before the present: SDL does not guarantee the back buffer's contents afterwards.
  if (screenshot) WriteScreenshot();
  if (mode == Mode::Window) SDL_RenderPresent(renderer);
}

void Display::WriteScreenshot() {
  const std::string file = *screenshot;
  // Cleared before anything can fail, so a failed request is not tried again on the next frame.
  screenshot.reset();
  int width = 0, height = 0;
  // The size in pixels, which on a high-DPI display can be larger than the window's size.
  SDL_GetRendererOutputSize(renderer, &width, &height);
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> shot(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  if (!shot || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0) {
    screenshotFailure = "the frame could not be read: " + std::string(SDL_GetError());
    return;
  }
  if (IMG_SavePNG(shot.get(), file.c_str()) != 0) {
    screenshotFailure = "cannot write " + file + ": " + IMG_GetError();
  }
}

}  // namespace engine
