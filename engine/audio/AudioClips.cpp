/*
 * Finds clips by the resource path as spelled, so two spellings of one file give two clips; only
 * successful loads are stored.
 */
#include "engine/audio/AudioClips.h"

#include <utility>

namespace engine {

AudioClips::AudioClips(std::filesystem::path resourcesRoot) : root(std::move(resourcesRoot)) {}

SharedClip AudioClips::Load(std::string_view resourcePath) {
  if (const auto kept = clips.find(resourcePath); kept != clips.end()) return kept->second;
  SharedClip clip = AudioClip::Load(root, resourcePath);
  if (clip) clips.emplace(std::string(resourcePath), clip);
  return clip;
}

}  // namespace engine
