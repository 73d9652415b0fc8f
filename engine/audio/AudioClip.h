#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/ClipHeader.h"

namespace engine {

class AudioClip;

// Clips are shared: the cache, the players and the game's lists hold the same one,
// and it lives while any of them does. None (null) means "no clip".
using SharedClip = std::shared_ptr<const AudioClip>;

// A sound resource: its resource path, its file, and what its header says. The
// samples stay on disk; each back end decodes or streams them as it plays.
class AudioClip {
 public:
  // The extensions a clip's file may have, in the order they are looked for.
  static constexpr std::string_view kOgg = ".ogg";
  static constexpr std::string_view kWav = ".wav";

  // The clip at `resourcePath` ("Audios/sound_click") under `resourcesRoot`: its
  // .ogg, else its .wav. None when there is no such file; none with a warning when
  // the file is not a readable WAV or Ogg Vorbis sound.
  static SharedClip Load(const std::filesystem::path& resourcesRoot, std::string_view resourcePath);

  // A clip read from `file` and known as `resourcePath`; none with a warning when
  // the file is not a readable WAV or Ogg Vorbis sound.
  static SharedClip FromFile(std::string resourcePath, std::filesystem::path file);

  // The path it was loaded by, as the trace reports it.
  const std::string& ResourcePath() const { return resourcePath; }
  // The file it was read from, which the back ends decode or stream.
  const std::filesystem::path& File() const { return file; }
  // WAV or Ogg Vorbis, as the file's content says.
  ClipHeader::Format Format() const { return header.format; }
  // Seconds of sound.
  double Length() const { return header.length; }
  // Interleaved channels per frame (1 mono, 2 stereo).
  int Channels() const { return header.channels; }
  // Frames per second.
  int SampleRate() const { return header.sampleRate; }

 private:
  AudioClip(std::string resourcePath, std::filesystem::path file, ClipHeader header);

  std::string resourcePath;
  std::filesystem::path file;
  ClipHeader header;
};

}  // namespace engine
