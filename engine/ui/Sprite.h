#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "engine/ui/Color.h"

struct SDL_Surface;

namespace engine {

// A picture kept in memory as RGBA pixels; images and world sprites show it.
// Shared by whoever shows it (std::shared_ptr); the drawing back end makes and
// caches its texture.
class Sprite {
 public:
  // Decodes a PNG file; none, with a logged warning, when it cannot be read.
  static std::shared_ptr<Sprite> LoadPng(const std::filesystem::path& file);
  // A sprite of `width` × `height` pixels from RGBA bytes, rows from the top;
  // none when the sizes do not match.
  static std::shared_ptr<Sprite> FromPixels(int width, int height, std::span<const std::uint8_t> rgba);

  ~Sprite();
  // Sprites alive in the process now (pictures in memory, the textures' sources).
  static std::size_t LiveCount();
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  // The size in pixels.
  int Width() const;
  int Height() const;
  // The pixel at (x, y) from the top left; clear outside the picture.
  Color PixelAt(int x, int y) const;
  // No pixel is even partly transparent: drawn at full opacity it needs no blending.
  bool IsOpaque() const { return opaque; }
  // Replaces every pixel with RGBA bytes of the same size (a video frame); false, with
  // nothing changed, when the sizes do not match. The drawing back end uploads the new
  // pixels into the sprite's texture before its next draw.
  bool SetPixels(std::span<const std::uint8_t> rgba);
  // Counts SetPixels calls; the back end compares it with what it uploaded.
  std::uint64_t Version() const { return version; }

  // Pixels per world unit when drawn in the world (default 100).
  float PixelsPerUnit() const { return pixelsPerUnit; }
  void SetPixelsPerUnit(float value) { pixelsPerUnit = value > 0.0f ? value : 100.0f; }

  // Unique in the process: the drawing back end's cache key.
  std::uint64_t Id() const { return id; }
  // The pixels, RGBA32 (the back end reads them).
  SDL_Surface* Surface() const { return surface; }

 private:
  explicit Sprite(SDL_Surface* surface);
  // Whether no pixel is even partly transparent.
  bool ScanOpaque() const;

  SDL_Surface* surface;
  std::uint64_t id;
  bool opaque = false;
  std::uint64_t version = 0;
  float pixelsPerUnit = 100.0f;
};

}  // namespace engine
