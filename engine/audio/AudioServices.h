#pragma once

#include <filesystem>

#include "engine/audio/AudioBackend.h"

namespace engine {

class World;

// Which back end a run asks for.
enum class AudioOutput {
  Device,  // the mixer on the default audio device, silent when none opens
  Silent,  // game time only (headless, --mute)
};

// Puts the audio services in a world: the clip loader (AudioClips) and the back end.
class AudioServices {
 public:
  // Adds the clip loader reading under `resourcesRoot` (unless the world has one) and
  // the back end `output` asks for; when the device does not open, the silent one,
  // with a warning. Returns the back end in place.
  static AudioBackend& Install(World& world, const std::filesystem::path& resourcesRoot, AudioOutput output);
};

}  // namespace engine
