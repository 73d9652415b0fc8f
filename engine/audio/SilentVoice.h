#pragma once

#include <optional>
#include <vector>

#include "engine/audio/AudioVoice.h"

namespace engine {

class SilentAudio;

// A voice of the silent back end: each sound is a clock that runs while it is not
// held and ends when a non-looping clip's length has passed.
class SilentVoice : public AudioVoice {
 public:
  // Registers with `backend`, which advances it every frame.
  explicit SilentVoice(SilentAudio& backend);
  SilentVoice(const SilentVoice&) = delete;
  SilentVoice& operator=(const SilentVoice&) = delete;
  ~SilentVoice() override;

  void Play(const SharedClip& clip, bool loop, PlaybackRoute route) override;
  void PlayOneShot(const SharedClip& clip, float scale) override;
  void Pause() override;
  void Resume() override;
  void Stop() override;
  void SetVolume(float) override {}
  bool IsPlaying() const override;
  bool HasSound() const override { return main || !shots.empty(); }
  double Time() const override;

  // Moves every sound that is not held on by `seconds`; ends those that ran out.
  void Advance(double seconds);

 private:
  friend class SilentAudio;

  struct Sound {
    double length = 0.0;
    double elapsed = 0.0;
    bool loop = false;
    bool held = false;

    // Non-looping sounds end once their length has passed (within kTimeEpsilon).
    bool Ended() const;
  };

  SilentAudio* backend;
  std::optional<Sound> main;
  std::vector<Sound> shots;
};

}  // namespace engine
