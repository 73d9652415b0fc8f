#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SilentVoice;

// The back end without a device (headless, --mute, or no device opened): nothing is
// heard, but every sound lasts its clip's length in game time, frame by frame, so
// that what "plays" is exactly what a device would be playing.
class SilentAudio : public AudioBackend {
 public:
  SilentAudio() = default;
  SilentAudio(const SilentAudio&) = delete;
  SilentAudio& operator=(const SilentAudio&) = delete;
  // Voices still alive go on as they are, no longer advanced.
  ~SilentAudio() override;

  std::string_view Name() const override { return "silent"; }
  std::unique_ptr<AudioVoice> CreateVoice() override;
  // Moves every voice on by the frame's game time.
  void Advance(const Time& time) override;

 private:
  friend class SilentVoice;

  void Forget(const SilentVoice& voice);

  std::vector<SilentVoice*> voices;
};

}  // namespace engine
