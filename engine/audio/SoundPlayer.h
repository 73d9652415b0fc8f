#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/PlaybackRoute.h"
#include "engine/core/Component.h"

namespace engine {

// Plays clips for its object: one clip of its own (Play) and any number of
// overlapping one-shots, all at its volume, on the world's audio back end. Every
// play, stop, pause, resume and volume change writes a "sound" trace event naming
// its channel. Sound needs the player enabled: disabling or destroying it cuts what
// it plays. Main thread only.
class SoundPlayer : public Component {
 public:
  // The name the trace reports it under ("sound", "music"); "sound" unless set.
  const std::string& Channel() const { return channel; }
  void SetChannel(std::string name) { channel = std::move(name); }

  // The clip Play starts; none until set.
  const SharedClip& Clip() const { return clip; }
  void SetClip(SharedClip value) { clip = std::move(value); }

  // Whether Play's clip starts over at its end; applies from the next Play.
  bool Loop() const { return loop; }
  void SetLoop(bool value) { loop = value; }

  // Where Play's clip goes (one-shots always mix as effects); applies from the next Play.
  PlaybackRoute Route() const { return route; }
  void SetRoute(PlaybackRoute value) { route = value; }

  // 0..1, for everything the player sounds, at once; 1 unless set.
  float Volume() const { return volume; }
  // Clamped to 0..1; a change is traced, setting the same volume is not. NaN is
  // refused with a warning.
  void SetVolume(float value);

  // Starts the clip from its beginning, replacing the previous play of it; one-shots
  // go on. Without a clip, or while the player is disabled, warns and does nothing.
  void Play();
  // Plays `shot` once beside whatever sounds, at `volumeScale` (clamped to 0..1; NaN
  // counts as 1) times the volume; the player's clip is left as it is. Without a clip, or while
  // disabled, warns and does nothing.
  void PlayOneShot(SharedClip shot, float volumeScale = 1.0f);
  // Holds every sound of the player where it is.
  void Pause();
  // Continues every held sound.
  void Resume();
  // Cuts every sound of the player, held or not, one-shots included.
  void Stop();

  // True while some sound of the player is sounding and not held.
  bool IsPlaying() const;
  // Seconds into the clip's play (within the current pass of a loop); 0 when it does not sound.
  double Time() const;

 protected:
  void OnDisable() override;  // cuts what sounds, traced as a stop
  void OnDestroy() override;  // gives the voice back

 private:
  // The voice on the world's back end, made on first use.
  AudioVoice& Voice();
  bool CanSound(const SharedClip& subject, const char* what) const;
  void TraceAction(std::string_view action, const SharedClip& subject = nullptr) const;

  std::string channel = "sound";
  SharedClip clip;
  bool loop = false;
  PlaybackRoute route = PlaybackRoute::Effects;
  float volume = 1.0f;
  std::unique_ptr<AudioVoice> voice;
};

}  // namespace engine
