#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioVoice.h"
#include "engine/audio/MixerAudio.h"

namespace engine {

// A voice on the mixer: its main sound on a channel or on the music stream, its
// one-shots on channels of their own. A sound taken over since it started (its
// channel reused, the music stream restarted by another player) is no longer its own.
class MixerVoice : public AudioVoice {
 public:
  explicit MixerVoice(MixerAudio& backend) : backend(backend) {}
  MixerVoice(const MixerVoice&) = delete;
  MixerVoice& operator=(const MixerVoice&) = delete;
  // Cuts its sounds.
  ~MixerVoice() override;

  void Play(const SharedClip& clip, bool loop, PlaybackRoute route) override;
  void PlayOneShot(const SharedClip& clip, float scale) override;
  void Pause() override;
  void Resume() override;
  void Stop() override;
  void SetVolume(float value) override;
  bool IsPlaying() const override;
  bool HasSound() const override;
  double Time() const override;

 private:
  struct Shot {
    MixerAudio::Sound sound;
    float scale = 1.0f;
  };

  // A clock in real seconds for the main sound's position, stopped while held.
  struct Stopwatch {
    std::uint64_t startedAt = 0;
    std::uint64_t heldAt = 0;
    bool held = false;

    void Start();
    void Hold();
    void Release();
    double Seconds() const;
  };

  MixerAudio& backend;
  SharedClip mainClip;
  bool mainLoops = false;
  MixerAudio::Sound main;
  Stopwatch mainClock;
  std::vector<Shot> shots;
  float volume = 1.0f;
};

}  // namespace engine
