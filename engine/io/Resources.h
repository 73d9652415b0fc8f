#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The shipped resources, found by resource path: a '/'-separated path under the root
// without the file's extension ("Pelikit/Files/config_app_local-android" finds
// ".../Pelikit/Files/config_app_local-android.txt", or .json, or any one extension).
// Reads the disk on every call; holds nothing but the root.
class Resources {
 public:
  // Looks resources up under `root` (Folders::Resources()).
  explicit Resources(std::filesystem::path root);

  // The root folder.
  const std::filesystem::path& Root() const { return root; }

  // The file for `resourcePath`: a regular file in the path's folder whose name is the
  // path's last part plus one extension. With `extensions` (".ogg", ".wav"…) only those
  // count, tried in the order given; without, any extension counts and several
  // candidates resolve to the first in name order (with a warning). None when nothing
  // matches, or when the path is empty, absolute or climbs out of the root ("..").
  std::optional<std::filesystem::path> Find(
      std::string_view resourcePath, std::initializer_list<std::string_view> extensions = {}) const;

  // The whole content of the resource as text (bytes unchanged); none when missing or
  // unreadable.
  std::optional<std::string> ReadText(std::string_view resourcePath) const;

  // The whole content of the resource as bytes; none when missing or unreadable.
  std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view resourcePath) const;

 private:
  std::filesystem::path root;
};

}  // namespace engine
