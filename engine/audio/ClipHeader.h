#pragma once

#include <filesystem>
#include <optional>

namespace engine {

// What the header of a sound file tells without decoding its samples: enough for
// the silent back end to keep time exactly as a device would.
struct ClipHeader {
  // The kind of file, known by its first bytes.
  enum class Format { Wav, OggVorbis };

  Format format = Format::Wav;
  int channels = 0;     // interleaved channels per frame
  int sampleRate = 0;   // frames per second
  double length = 0.0;  // seconds

  // Reads `file`, known by its content (RIFF/WAVE or Ogg Vorbis), not its name.
  // None when it is unreadable, of another kind, or its header makes no sense.
  static std::optional<ClipHeader> Read(const std::filesystem::path& file);
};

}  // namespace engine
