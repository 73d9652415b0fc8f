#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/ui/Color.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

// An RGBA picture in memory with SDL's software renderer on it: where tests
// and benchmarks draw without a window. Must outlive whatever drew on it.
class OffscreenTarget {
 public:
  // Throws std::runtime_error when SDL cannot make the surface or renderer.
  OffscreenTarget(int width, int height);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  SDL_Renderer& Renderer() const { return *renderer; }
  int Width() const;
  int Height() const;
  // Fills the picture with `color`.
  void Clear(Color color = colors::kBlack);
  // Carries out the drawing queued on the renderer (reading pixels does this too).
  void Flush() const;
  // The pixel at (x, y) from the top left.
  Color PixelAt(int x, int y) const;
  // Writes the picture as a PNG; false when it cannot.
  bool SavePng(const std::filesystem::path& file) const;

 private:
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
};

}  // namespace engine
