#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoice.h"

namespace engine {

struct Time;
class World;

// Where the sound players' voices come from: the mixer on an audio device, or the
// silent back end that keeps time without one. One per World, held as its service.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // "mixer" or "silent", for log lines.
  virtual std::string_view Name() const = 0;
  // A new voice for one player; it must be destroyed before this back end.
  virtual std::unique_ptr<AudioVoice> CreateVoice() = 0;
  // Readies `clip` so that its first effect play does no decoding on the frame.
  virtual void Preload(const AudioClip& /*clip*/) {}
  // Once a frame, before components update: the frame's clock has just moved.
  virtual void Advance(const Time& /*time*/) {}

  // Makes `backend` the world's audio and advances it every frame. Refused with a
  // warning (returning the one in place) when the world already has one.
  static AudioBackend& Install(World& world, std::unique_ptr<AudioBackend> backend);
  // The world's back end; a silent one is installed when it has none yet.
  static AudioBackend& Of(World& world);
};

}  // namespace engine
