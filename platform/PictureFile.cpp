#include "platform/PictureFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Sprite.h"

namespace platform {

bool PictureFile::WritePng(const engine::Sprite& sprite, const std::filesystem::path& file) {
  SDL_Surface* surface = sprite.Surface();
  if (!surface) return false;
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (IMG_SavePNG(surface, file.c_str()) != 0) {
    engine::Log::Warning("cannot write the picture " + file.string() + ": " + IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace platform
