/*
 * Chooses between SDL's clipboard and the local string at each call, by whether SDL's video is
 * running.
 */
#include "platform/Clipboard.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace platform {
namespace {

bool HasDesktop() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

}  // namespace

bool Clipboard::SetText(std::string_view text) {
  if (!HasDesktop()) {
    local = std::string(text);
    return true;
  }
  // Copied because a string_view need not end in a null character.
  if (SDL_SetClipboardText(std::string(text).c_str()) != 0) {
    engine::Log::Warning(std::string("the clipboard refused the text: ") + SDL_GetError());
    return false;
  }
  return true;
}

std::string Clipboard::Text() const {
  if (!HasDesktop()) return local;
  char* text = SDL_GetClipboardText();
  std::string copy = text ? text : "";
  // SDL allocated this text, so SDL must free it.
  SDL_free(text);
  return copy;
}

}  // namespace platform
