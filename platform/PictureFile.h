#pragma once

#include <filesystem>

struct SDL_Surface;

namespace platform {

// Pictures written for other programs to read (the share sheet's files).
class PictureFile {
 public:
  // Writes the pixels as a PNG to `file` (making its folder), replacing it; false, with
  // an engine log warning, when it cannot.
  static bool WritePng(SDL_Surface& pixels, const std::filesystem::path& file);
};

}  // namespace platform
