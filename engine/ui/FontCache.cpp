/*
 * Keeps open faces in a list ordered by recent use, with a map of list iterators beside it for
 * lookup by size and weight. Get changes both together: a hit moves its node to the front, which
 * leaves the stored iterator valid, and a miss at capacity drops the map entry before the node it
 * points to.
 */
#include "engine/ui/FontCache.h"

#include <SDL_ttf.h>

#include <string>

#include "engine/core/Log.h"

namespace engine {

FontCache::FontCache(std::filesystem::path folder, std::size_t capacity)
    : folder(std::move(folder)), capacity(capacity > 0 ? capacity : 1) {
  ready = TTF_Init() == 0;
  if (!ready) Log::Error(std::string("text drawing is off, the font library did not start: ") + TTF_GetError());
}

FontCache::~FontCache() {
  // The cache's faces are let go before TTF_Quit, because a font must not be closed after the
  // library has shut down.
  index.clear();
  faces.clear();
  if (ready) TTF_Quit();
}

FontCache::Font FontCache::Get(int pixelSize, bool bold) {
  if (!ready) return nullptr;
  const Key key{pixelSize, bold};
  if (const auto found = index.find(key); found != index.end()) {
    faces.splice(faces.begin(), faces, found->second);
    return faces.front().font;
  }
  if (faces.size() >= capacity) {
    index.erase(faces.back().key);
    faces.pop_back();
  }
  // A failed open is stored as a null face too, so the same size and weight is not tried again
  // until its entry is evicted.
  faces.push_front({key, Open(pixelSize, bold)});
  index.emplace(key, faces.begin());
  return faces.front().font;
}

FontCache::Font FontCache::Open(int pixelSize, bool bold) {
  const std::filesystem::path file = folder / (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf");
  TTF_Font* font = TTF_OpenFont(file.string().c_str(), pixelSize);
  if (!font) {
    if (!reported) Log::Error("font " + file.string() + " could not be opened: " + TTF_GetError());
    reported = true;
    return nullptr;
  }
  return Font(font, TTF_CloseFont);
}

}  // namespace engine
