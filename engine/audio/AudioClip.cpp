/*
 * Turns a resource path or a file into a shared clip. Load finds the file and passes it to
 * FromFile, which builds the clip only once its header has been read, so a clip that exists has a
 * header.
 */
#include "engine/audio/AudioClip.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace engine {

AudioClip::AudioClip(std::string resourcePath, std::filesystem::path file, ClipHeader header)
    : resourcePath(std::move(resourcePath)), file(std::move(file)), header(header) {}

SharedClip AudioClip::Load(const std::filesystem::path& resourcesRoot, std::string_view resourcePath) {
  const std::optional<std::filesystem::path> file = Resources(resourcesRoot).Find(resourcePath, {kOgg, kWav});
  if (!file) return nullptr;
  return FromFile(std::string(resourcePath), *file);
}

SharedClip AudioClip::FromFile(std::string resourcePath, std::filesystem::path file) {
  // Read before the clip is built, because the warning below needs both names and the constructor
  // call moves them away.
  const std::optional<ClipHeader> header = ClipHeader::Read(file);
  if (!header) {
    Log::Warning("audio clip " + resourcePath + ": " + file.string() + " is not a readable WAV or Ogg Vorbis sound");
    return nullptr;
  }
  // The constructor is private, so make_shared cannot reach it.
  return SharedClip(new AudioClip(std::move(resourcePath), std::move(file), *header));
}

}  // namespace engine
