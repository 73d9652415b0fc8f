#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

// The world's clip loader: reads each clip once by resource path and keeps it, so
// that asking again costs a lookup. A World service; main thread only.
class AudioClips {
 public:
  // Loads clips from under `resourcesRoot` (Folders::Resources()).
  explicit AudioClips(std::filesystem::path resourcesRoot);

  const std::filesystem::path& Root() const { return root; }

  // The clip at `resourcePath`, kept after its first load. None when it is missing
  // or unreadable; a miss is not kept, so a later call looks at the disk again.
  SharedClip Load(std::string_view resourcePath);

  // Forgets every kept clip; players and lists keep the clips they hold.
  void Clear() { clips.clear(); }
  // The number of clips kept.
  std::size_t Count() const { return clips.size(); }

 private:
  std::filesystem::path root;
  std::map<std::string, SharedClip, std::less<>> clips;
};

}  // namespace engine
