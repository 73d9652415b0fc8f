/*
 * Sets a world up for sound, adding the clip loader first and then a back end that is either on
 * the device or silent.
 */
#include "engine/audio/AudioServices.h"

#include <memory>
#include <string>

#include "engine/audio/AudioClips.h"
#include "engine/audio/MixerAudio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// A device that does not open is no error for the caller, since the reason goes to the log and
// silent audio takes over.
std::unique_ptr<AudioBackend> OpenBackend(AudioOutput output) {
  if (output == AudioOutput::Silent) return std::make_unique<SilentAudio>();
  std::string failure;
  if (std::unique_ptr<MixerAudio> mixer = MixerAudio::Open(failure)) return mixer;
  Log::Warning("audio: no audio device opened (" + failure + "); sounds run silent");
  return std::make_unique<SilentAudio>();
}

}  // namespace

AudioBackend& AudioServices::Install(World& world, const std::filesystem::path& resourcesRoot, AudioOutput output) {
  // A loader already in the world keeps its own root, and resourcesRoot is then not used.
  if (!world.GetService<AudioClips>()) world.AddService(std::make_unique<AudioClips>(resourcesRoot));
  return AudioBackend::Install(world, OpenBackend(output));
}

}  // namespace engine
