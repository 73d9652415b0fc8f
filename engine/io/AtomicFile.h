#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Durable whole-file replacement: a process killed at any moment leaves either the
// previous file or the new one, never a broken one.
class AtomicFile {
 public:
  // Writes `content` to "<file>.tmp" (creating the folder), syncs it, renames it over
  // `file` and syncs the folder. None on success, else why it failed (the temporary
  // file is removed and `file` is untouched).
  static std::optional<std::string> Write(const std::filesystem::path& file, std::string_view content);
};

}  // namespace engine
