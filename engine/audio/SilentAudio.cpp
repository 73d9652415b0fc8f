/*
 * Keeps plain pointers to its voices, which add themselves when constructed, and hands them each
 * frame's delta time.
 */
#include "engine/audio/SilentAudio.h"

#include <algorithm>

#include "engine/audio/SilentVoice.h"
#include "engine/core/Time.h"

namespace engine {

SilentAudio::~SilentAudio() {
  // A voice that outlives the back end finds null here and skips Forget in its destructor.
  for (SilentVoice* voice : voices) voice->backend = nullptr;
}

std::unique_ptr<AudioVoice> SilentAudio::CreateVoice() { return std::make_unique<SilentVoice>(*this); }

void SilentAudio::Advance(const Time& time) {
  for (SilentVoice* voice : voices) voice->Advance(time.deltaTime);
}

void SilentAudio::Forget(const SilentVoice& voice) { std::erase(voices, &voice); }

}  // namespace engine
