/*
 * Owns a 32-bit surface and the software renderer that draws into it. SDL may queue drawing, so
 * PixelAt and SavePng flush before they read the surface. The constructor makes both or throws,
 * which lets the other methods use the pointers unchecked.
 */
#include "engine/ui/OffscreenTarget.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {

OffscreenTarget::OffscreenTarget(int width, int height) {
  surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) throw std::runtime_error(std::string("off-screen surface: ") + SDL_GetError());
  renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    // The destructor does not run when a constructor throws, so the surface is freed here.
    SDL_FreeSurface(surface);
    throw std::runtime_error(std::string("software renderer: ") + SDL_GetError());
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

OffscreenTarget::~OffscreenTarget() {
  // The renderer draws into the surface, so it goes first.
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

int OffscreenTarget::Width() const { return surface->w; }

int OffscreenTarget::Height() const { return surface->h; }

void OffscreenTarget::Clear(Color color) {
  // Maps a channel from 0 to 1 onto 0 to 255, rounding to the nearest: 0.5 gives 127.5, stored as
  // 128.
  const auto byte = [](float c) { return static_cast<Uint8>(std::lround(c * 255.0f)); };
  SDL_SetRenderDrawColor(renderer, byte(color.r), byte(color.g), byte(color.b), byte(color.a));
  SDL_RenderClear(renderer);
}

void OffscreenTarget::Flush() const { SDL_RenderFlush(renderer); }

Color OffscreenTarget::PixelAt(int x, int y) const {
  Flush();
  if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) return colors::kClear;
  // Pitch is the row length in bytes and may include padding, so the offset is worked out in
  // bytes: with a pitch of 16, pixel (2, 1) starts at byte 24.
  const Uint32 pixel = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4);
  Uint8 r = 0, g = 0, b = 0, a = 0;
  SDL_GetRGBA(pixel, surface->format, &r, &g, &b, &a);
  return Color::FromBytes(r, g, b, a);
}

bool OffscreenTarget::SavePng(const std::filesystem::path& file) const {
  Flush();
  return IMG_SavePNG(surface, file.string().c_str()) == 0;
}

}  // namespace engine
