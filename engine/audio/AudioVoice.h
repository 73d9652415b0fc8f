#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/PlaybackRoute.h"

namespace engine {

// The output of one sound player on a back end: one main sound (its clip) and any
// number of one-shots beside it, all at the voice's volume. Made by an AudioBackend,
// which it must not outlive. Main thread only.
class AudioVoice {
 public:
  virtual ~AudioVoice() = default;

  // Starts `clip` from its beginning as the main sound, replacing the previous one;
  // one-shots go on.
  virtual void Play(const SharedClip& clip, bool loop, PlaybackRoute route) = 0;
  // Starts `clip` once beside whatever sounds, at `scale` (0..1) times the volume.
  virtual void PlayOneShot(const SharedClip& clip, float scale) = 0;
  // Holds every sound where it is.
  virtual void Pause() = 0;
  // Continues every held sound.
  virtual void Resume() = 0;
  // Cuts every sound, held or not.
  virtual void Stop() = 0;
  // The volume (0..1) of every sound of the voice, from now on.
  virtual void SetVolume(float volume) = 0;
  // True while some sound is sounding and not held.
  virtual bool IsPlaying() const = 0;
  // True while some sound is sounding or held.
  virtual bool HasSound() const = 0;
  // Seconds into the main sound (within the current pass of a loop); 0 without one.
  virtual double Time() const = 0;
};

}  // namespace engine
