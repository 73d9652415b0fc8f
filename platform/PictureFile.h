#pragma once

#include <filesystem>

namespace engine {
class Sprite;
}

namespace platform {

// Pictures written for other programs to read (the share sheet's files).
class PictureFile {
 public:
  // Writes the sprite's pixels as a PNG to `file`, replacing it; false, with an engine
  // log warning, when it cannot.
  static bool WritePng(const engine::Sprite& sprite, const std::filesystem::path& file);
};

}  // namespace platform
