#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Whole-file reads for small files (configuration, preferences, resources).
class TextFile {
 public:
  // The file's bytes unchanged; none when it cannot be opened or read.
  static std::optional<std::string> Read(const std::filesystem::path& file);
};

}  // namespace engine
