/*
 * Keeps a picture as an SDL surface that the sprite owns and frees. LoadPng and FromPixels both
 * hand the private constructor an RGBA32 surface, and the scans and pixel reads count on that
 * four-byte R, G, B, A order. SetPixels rewrites the same surface, so the id stays while the
 * version moves on. The id counter and the live count are shared by the whole process and atomic.
 */
#include "engine/ui/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::atomic<std::uint64_t> nextId{1};
// Beside the id counter: how many pictures are held now, for leak checks.
std::atomic<std::size_t> liveCount{0};

}  // namespace

// Takes over a non-null RGBA32 surface; ScanOpaque reads it at once.
Sprite::Sprite(SDL_Surface* surface) : surface(surface), id(nextId.fetch_add(1)) {
  opaque = ScanOpaque();
  liveCount.fetch_add(1, std::memory_order_relaxed);
}

std::size_t Sprite::LiveCount() { return liveCount.load(std::memory_order_relaxed); }

bool Sprite::ScanOpaque() const {
  for (int y = 0; y < surface->h; ++y) {
    // Rows are stepped by the pitch, since SDL may pad them beyond width × 4 bytes.
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < surface->w; ++x) {
      if (row[x * 4 + 3] != 255) return false;
    }
  }
  return true;
}

bool Sprite::SetPixels(std::span<const std::uint8_t> rgba) {
  const auto rowBytes = static_cast<std::size_t>(surface->w) * 4;
  // Checked before the first copy, so a refusal leaves pixels, opacity and version alone.
  if (rgba.size() != rowBytes * static_cast<std::size_t>(surface->h)) return false;
  for (int row = 0; row < surface->h; ++row) {
    std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + row * surface->pitch, rgba.data() + row * rowBytes,
                rowBytes);
  }
  // The answer is cached, so new pixels need a new scan.
  opaque = ScanOpaque();
  ++version;
  return true;
}

Sprite::~Sprite() {
  SDL_FreeSurface(surface);
  liveCount.fetch_sub(1, std::memory_order_relaxed);
}

std::shared_ptr<Sprite> Sprite::LoadPng(const std::filesystem::path& file) {
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  if (!loaded) {
    Log::Warning("picture " + file.string() + " could not be read: " + IMG_GetError());
    return nullptr;
  }
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  // Freed before the check below, so neither outcome leaks it.
  SDL_FreeSurface(loaded);
  if (!converted) {
    Log::Warning("picture " + file.string() + " could not be converted: " + SDL_GetError());
    return nullptr;
  }
  return std::shared_ptr<Sprite>(new Sprite(converted));
}

std::shared_ptr<Sprite> Sprite::FromPixels(int width, int height, std::span<const std::uint8_t> rgba) {
  // Signs are tested first, as a negative size would turn huge when cast. 2 × 3 pixels need
  // exactly 24 bytes.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) return nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  const auto* source = rgba.data();
  for (int row = 0; row < height; ++row) {
    std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + row * surface->pitch, source + row * width * 4,
                static_cast<std::size_t>(width) * 4);
  }
  return std::shared_ptr<Sprite>(new Sprite(surface));
}

int Sprite::Width() const { return surface->w; }

int Sprite::Height() const { return surface->h; }

Color Sprite::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= surface->w || y >= surface->h) return colors::kClear;
  const auto* p = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
  return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

}  // namespace engine
