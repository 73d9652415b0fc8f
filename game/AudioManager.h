#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Ref.h"
#include "game/SoundGame.h"
#include "kit/core/SPayload.h"
#include "kit/core/SSingleton.h"

// The game's one place for sound: a channel of overlapping one-shot sounds and a
// looping music channel, the catalogue of clips (SoundGame), the music rotation, the
// player's sound and music switches in the preference store, and silence while an
// advertisement plays. A channel is muted when its volume is 0; volumes are 0 or 1.
//
// Sounds and music may be requested from any thread: the playing itself goes through
// the kit manager's main-thread queue and starts at its next drain. Everything else
// runs on the main thread. Until Init has made the channels, nothing sounds and both
// channels read as muted. Sits outside any namespace so that its object is named
// "AudioManager".
class AudioManager : public Pelikit::SSingleton<AudioManager> {
 public:
  // The channel of the catalogue's sounds (trace channel "sound"); none before Init.
  engine::SoundPlayer* SoundAudioSource() const { return soundAudioSource.Get(); }
  // The music channel (trace channel "music"); none before Init.
  engine::SoundPlayer* MusicdAudioSource() const { return musicdAudioSource.Get(); }

  // Sound -------------------------------------------------------------------------
  // Plays the entry's clip once on the sound channel (see GetSound for `index`).
  // Without a clip, nothing plays and the whole catalogue is loaded again.
  void PlaySound(SoundGame sound, std::int32_t index);
  // Plays `clip` once on the sound channel, beside whatever it plays, at the queue's
  // next drain; a stop issued before that drain does not cut it. None plays nothing.
  void PlaySound(engine::SharedClip clip);
  // Cuts every sound the sound channel plays.
  void StopAllSounds();
  // Pause (true) or resume (false) the sound channel, the music channel, or both.
  void PauseSounds(bool isPause);
  void PauseMusic(bool isPause);
  void PauseAll(bool isPause);

  // True when the channel's volume is 0 (or it does not exist yet).
  bool IsSoundMuted() const;
  bool IsMusicMuted() const;
  // True when either channel is muted.
  bool IsMuted() const;
  // Set the channel's volume to 0 or 1; with `isSave`, also store 0 or 1 under the
  // channel's switch and save the preference store at once.
  void MuteSound(bool isSave);
  void UnmuteSound(bool isSave);
  void MuteMusic(bool isSave);
  void UnmuteMusic(bool isSave);
  // Both channels, saved.
  void Mute();
  void Unmute();
  // Turn the channel's switch over, saved.
  void SwitchSoundState();
  void SwitchMusicState();
  // Unmutes both when either is muted, else mutes both; saved.
  void SwitchState();

  // Music -------------------------------------------------------------------------
  // (Re)starts the rotation: for ever, 30 s of the next track, a 5 s fade to silence,
  // a stop, 5 s of silence. Its sequence is tagged with the music channel's instance id.
  void PlayMusicSequence();
  // Starts the next track of the rotation: the three tracks in a random order without
  // repeats per cycle, at the stored music switch's volume. A missing track plays nothing.
  void PlayMusic();
  // Puts `clip` on the music channel and plays it, at the queue's next drain.
  void PlayMusic(engine::SharedClip clip);
  // Stops the music channel.
  void StopMusic();
  // Stops the rotation and the music channel.
  void StopAllMusics();
  // StopAllMusics and cuts the sound channel.
  void StopAll();

  // Resources ---------------------------------------------------------------------
  // (Re)loads every clip of the catalogue from the world's clip loader. A missing or
  // unreadable clip leaves an empty place, so that the indices keep their meaning.
  void LoadAudioResrouces();
  // The entry's clip: for Sound_GiveAnswer one of its three versions at random (the
  // index is ignored); for the indexed entries the version at `index`, none outside
  // them; for the others their one clip whatever the index. None for
  // Sound_Unbox_Reward, a value that is no entry, or an empty place.
  engine::SharedClip GetSound(SoundGame sound, std::int32_t index);
  // The places the entry holds, in index order (one for a single-clip entry, none for
  // Sound_Unbox_Reward and values that are no entry); an empty place is none.
  std::span<const engine::SharedClip> Clips(SoundGame sound) const;

  // Listener-bus handlers: an advertisement mutes both channels (nothing stored), and
  // its close restores both volumes from the stored switches.
  void OnListen_AdsInterShowing(const Pelikit::SPayload& payload);
  void OnListen_AdsInterClose(const Pelikit::SPayload& payload);
  void OnListen_AdsRewardShowing(const Pelikit::SPayload& payload);
  void OnListen_AdsRewardClose(const Pelikit::SPayload& payload);

 protected:
  // Makes the two channels at the stored switches' volumes, stores both switches on
  // the first start, then loads the catalogue.
  void OnInited() override;
  // Registers the advertisement listeners and starts the rotation (once initialised).
  void Start() override;
  // Unregisters the listeners while the bus still exists.
  void OnSingletonDestroy() override;

 private:
  // The start-time work, once: listeners and the rotation.
  void BeginPlaying();
  // GetSound, and the reload of the catalogue when it finds nothing.
  engine::SharedClip FindOrReload(SoundGame sound, std::int32_t index);
  // Hands `action` to the kit manager's main-thread queue, as work of this manager.
  void RunOnMainThread(std::function<void()> action);
  // Sets the channel's volume and, with `isSave`, stores and saves it under `key`.
  void SetSwitch(engine::SoundPlayer* channel, std::string_view key, float volume, bool isSave);
  // Both volumes from the stored switches (1 when absent).
  void RestoreVolumes();
  // The stored switch under `key`, 1 when absent.
  float StoredSwitch(std::string_view key) const;
  // The world's clip, readied for effect play; none when missing.
  engine::SharedClip LoadClip(std::string_view resourcePath) const;

  engine::Ref<engine::SoundPlayer> soundAudioSource;
  engine::Ref<engine::SoundPlayer> musicdAudioSource;
  // The single-clip entries' clips, by the entry's value; unused places stay none.
  std::array<engine::SharedClip, kSoundGameCount> singleClips{};
  std::vector<engine::SharedClip> sound_giveanswer;
  std::vector<engine::SharedClip> sound_endanswer;
  std::vector<engine::SharedClip> sound_loseanswer;
  std::vector<engine::SharedClip> sound_trueanswer;
  std::vector<engine::SharedClip> sound_ques;
  std::vector<engine::SharedClip> sound_advisory;
  // Track numbers not yet played in the rotation's current cycle.
  std::vector<std::int32_t> musicIdxs;
  // Components are made on the main thread: requests from any other go through the queue.
  std::thread::id mainThread = std::this_thread::get_id();
  bool begun = false;
  bool listening = false;
};
