/*
 * Stands in for playback with counters of elapsed time. Play and PlayOneShot create them, Advance
 * moves them on and removes the ended ones, and the queries look at what is left.
 */
#include "engine/audio/SilentVoice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/SilentAudio.h"
#include "engine/core/Time.h"

namespace engine {

// The tolerance keeps rounding in the summed frame times from stretching a sound by one more
// frame.
bool SilentVoice::Sound::Ended() const { return !loop && elapsed + kTimeEpsilon >= length; }

SilentVoice::SilentVoice(SilentAudio& backend) : backend(&backend) { backend.voices.push_back(this); }

SilentVoice::~SilentVoice() {
  if (backend) backend->Forget(*this);
}

void SilentVoice::Play(const SharedClip& clip, bool loop, PlaybackRoute) {
  // Replaces the previous main sound and starts unheld, even when the voice was paused before.
  main = Sound{clip->Length(), 0.0, loop, false};
}

void SilentVoice::PlayOneShot(const SharedClip& clip, float) { shots.push_back(Sound{clip->Length(), 0.0, false, false}); }

void SilentVoice::Pause() {
  if (main) main->held = true;
  for (Sound& shot : shots) shot.held = true;
}

void SilentVoice::Resume() {
  if (main) main->held = false;
  for (Sound& shot : shots) shot.held = false;
}

void SilentVoice::Stop() {
  main.reset();
  shots.clear();
}

bool SilentVoice::IsPlaying() const {
  if (main && !main->held) return true;
  return std::any_of(shots.begin(), shots.end(), [](const Sound& shot) { return !shot.held; });
}

double SilentVoice::Time() const {
  if (!main) return 0.0;
  // At 7 seconds a 3 second loop reads 1; the length check keeps fmod from dividing by zero.
  if (main->loop && main->length > 0.0) return std::fmod(main->elapsed, main->length);
  return std::min(main->elapsed, main->length);
}

void SilentVoice::Advance(double seconds) {
  if (main && !main->held) {
    main->elapsed += seconds;
    if (main->Ended()) main.reset();
  }
  for (Sound& shot : shots) {
    if (!shot.held) shot.elapsed += seconds;
  }
  std::erase_if(shots, [](const Sound& shot) { return shot.Ended(); });
}

}  // namespace engine
