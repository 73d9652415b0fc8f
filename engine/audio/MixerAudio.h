#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/ChunkDecoder.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// The back end on the audio device, through SDL_mixer. Effects are decoded once per
// clip and mixed on channels (a preloaded clip decodes on a worker thread meanwhile);
// music is streamed from disk through the mixer's one music stream, so starting a track
// reads its header only. Main thread only.
class MixerAudio : public AudioBackend {
 public:
  // One sound the mixer started: its channel (or the music stream) and the serial of
  // that start, so that a channel reused since, or a restarted stream, is not taken
  // for the sound it once carried.
  struct Sound {
    int channel = -1;  // -1: nothing started
    std::uint64_t serial = 0;
  };

  // Channels mixed at once; an effect asked for while all are busy is dropped with a warning.
  static constexpr int kChannels = 32;
  // The channel number that stands for the music stream.
  static constexpr int kMusicStream = kChannels;

  // Opens the default audio device; none when it cannot, with the reason in `failure`.
  static std::unique_ptr<MixerAudio> Open(std::string& failure);

  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;
  // Halts every sound and closes the device.
  ~MixerAudio() override;

  std::string_view Name() const override { return "mixer"; }
  std::unique_ptr<AudioVoice> CreateVoice() override;
  // Has the clip decoded for effect play on the worker thread, rather than on its first
  // play; a play that comes first waits for that decode or does it.
  void Preload(const AudioClip& clip) override;
  // Blocks until the clips preloaded so far are decoded, each failure logged; for checks
  // that need every decode's outcome now.
  void WaitForPreloads() { decoder->WaitIdle(); }

  // Starts `clip`, decoded, on a free channel at `volume`; nothing started when it
  // does not decode or every channel is busy.
  Sound StartEffect(const AudioClip& clip, bool loop, float volume);
  // Streams `clip` as the music at `volume`, ending the music that played before.
  Sound StartMusic(const AudioClip& clip, bool loop, float volume);

  // True while `sound` is still on its channel, held or not.
  bool IsSounding(Sound sound) const;
  // True while `sound` is on its channel and held.
  bool IsHeld(Sound sound) const;
  // Each acts only while `sound` is still on its channel.
  void Halt(Sound sound);
  void Hold(Sound sound);
  void Continue(Sound sound);
  void SetVolume(Sound sound, float volume);

 private:
  struct ChunkFree {
    void operator()(Mix_Chunk* chunk) const;
  };
  struct MusicFree {
    void operator()(Mix_Music* stream) const;
  };

  MixerAudio();

  // A volume of 0..1 as the mixer counts it (0..128).
  static int DeviceVolume(float volume);
  // Decodes `file` for effect play, logging a failure; on any thread.
  static ChunkDecoder::Chunk Decode(const std::string& file);
  // The decoded clip, kept for the life of the back end; none when it does not decode.
  Mix_Chunk* Chunk(const AudioClip& clip);

  std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkFree>> chunks;
  // Decodes preloaded clips off the main thread; stopped before the device closes.
  std::unique_ptr<ChunkDecoder> decoder;
  std::unique_ptr<Mix_Music, MusicFree> music;
  // The serial of the start each channel (and, last, the music stream) carries.
  std::vector<std::uint64_t> serials = std::vector<std::uint64_t>(kChannels + 1, 0);
  std::uint64_t nextSerial = 1;
};

}  // namespace engine
