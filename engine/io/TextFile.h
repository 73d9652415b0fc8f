#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Whole-file reads for small files (configuration, preferences, resources). Nothing here
// throws: every failure comes back as a value for the caller to handle.
class TextFile {
 public:
  // Why a read gave no content.
  enum class Failure {
    None,        // the file was read
    Missing,     // there is no such file
    Unreadable,  // it is there but cannot be read: a folder, no permission, too many open files, I/O
  };

  // The outcome of one whole-file read.
  struct Outcome {
    std::optional<std::string> content;  // the file's bytes unchanged, when it was read
    Failure failure = Failure::None;
    std::string reason;  // why there is no content, for a log line or a message; empty when read
  };

  // Reads the whole of `file`. Only a regular file can be read; a FIFO or device is
  // Unreadable rather than waited on.
  static Outcome Load(const std::filesystem::path& file);

  // The file's bytes unchanged; none when it is missing or cannot be read.
  static std::optional<std::string> Read(const std::filesystem::path& file);
};

}  // namespace engine
