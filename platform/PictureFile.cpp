/*
 * Saves a surface as a PNG through SDL_image, making the target folder first.
 */
#include "platform/PictureFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "engine/core/Log.h"

namespace platform {

bool PictureFile::WritePng(SDL_Surface& pixels, const std::filesystem::path& file) {
  std::error_code error;
  // The error is not looked at: the result rests on the save alone.
  std::filesystem::create_directories(file.parent_path(), error);
  if (IMG_SavePNG(&pixels, file.c_str()) != 0) {
    engine::Log::Warning("cannot write the picture " + file.string() + ": " + IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace platform
