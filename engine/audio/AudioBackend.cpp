/*
 * Keeps one audio back end per world. Install stores it as a service and ties its clock to the
 * Input phase, and Of falls back to a silent one on first use, so a chosen back end has to be
 * installed before anything calls Of.
 */
#include "engine/audio/AudioBackend.h"

#include <string>

#include "engine/audio/SilentAudio.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

AudioBackend& AudioBackend::Install(World& world, std::unique_ptr<AudioBackend> backend) {
  if (AudioBackend* existing = world.GetService<AudioBackend>()) {
    Log::Warning("audio: the " + std::string(existing->Name()) + " back end is in place; the " +
                 std::string(backend->Name()) + " one is not installed");
    // The refused back end is owned by this call and destroyed with it.
    return *existing;
  }
  AudioBackend& installed = world.AddService<AudioBackend>(std::move(backend));
  // Services live as long as the world's frame hooks can run.
  world.AddFrameHook(FramePhase::Input, [&world, &installed] { installed.Advance(world.GetTime()); });
  return installed;
}

AudioBackend& AudioBackend::Of(World& world) {
  if (AudioBackend* existing = world.GetService<AudioBackend>()) return *existing;
  return Install(world, std::make_unique<SilentAudio>());
}

}  // namespace engine
