#pragma once

#include <cstddef>
#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <utility>

struct _TTF_Font;

namespace engine {

// The open faces of the two font files (DejaVuSans.ttf and DejaVuSans-Bold.ttf in
// its folder), by pixel size and weight. At most `capacity` faces stay open: opening
// another closes the least recently used one, so window resizes and size tags cannot
// pile faces up. A face handed out stays open while its holder keeps it; holders
// release their faces before the cache goes.
class FontCache {
 public:
  using Font = std::shared_ptr<_TTF_Font>;
  static constexpr std::size_t kDefaultCapacity = 32;

  // Starts the font library; when it cannot start, text drawing is off (logged).
  explicit FontCache(std::filesystem::path folder, std::size_t capacity = kDefaultCapacity);
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // The face at `pixelSize` (regular or bold), now the most recently used; null when
  // it cannot be opened (reported once) or the library did not start.
  Font Get(int pixelSize, bool bold);
  // Faces the cache keeps now (at most its capacity).
  std::size_t Size() const { return faces.size(); }

 private:
  using Key = std::pair<int, bool>;
  struct Face {
    Key key;
    Font font;
  };

  Font Open(int pixelSize, bool bold);

  std::filesystem::path folder;
  std::size_t capacity;
  std::list<Face> faces;  // most recently used first
  std::map<Key, std::list<Face>::iterator> index;
  bool ready = false;
  bool reported = false;
};

}  // namespace engine
