/*
 * Plays sounds through SDL_mixer and identifies each by a channel and a serial. Open brings up the
 * audio subsystem, the decoder library and the device in that order, and the destructor takes them
 * down in reverse once the worker and all sounds have stopped. StartEffect gets its samples from
 * Chunk, StartMusic streams from the file, and both return a Sound. Calls that act on a Sound
 * first ask IsSounding, so a stale one has no effect.
 */
#include "engine/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/audio/MixerVoice.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kBufferFrames = 1024;
constexpr int kOutputChannels = 2;

std::string MixerError() { return Mix_GetError(); }

}  // namespace

void MixerAudio::ChunkFree::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

void MixerAudio::MusicFree::operator()(Mix_Music* stream) const { Mix_FreeMusic(stream); }

std::unique_ptr<MixerAudio> MixerAudio::Open(std::string& failure) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    failure = SDL_GetError();
    return nullptr;
  }
  // Mix_Init returns the formats that are ready. Lacking Ogg is no reason to give up the device,
  // as WAV needs no extra library.
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
    Log::Warning("audio: the mixer cannot decode Ogg Vorbis (" + MixerError() + "); only WAV clips will sound");
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
    failure = MixerError();
    Mix_Quit();
    // The audio subsystem stays up until SDL_Quit: shutting it down here waits for the
    // driver's device watcher to wake (a tenth of a second), which would hold back the
    // first frame of a machine without sound.
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<MixerAudio>(new MixerAudio());
}

// The worker starts only after Open has opened the device, because Mix_LoadWAV converts samples to
// the device's format and fails without one.
MixerAudio::MixerAudio() : decoder(std::make_unique<ChunkDecoder>(&Decode)) {}

ChunkDecoder::Chunk MixerAudio::Decode(const std::string& file) {
  ChunkDecoder::Chunk chunk(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
  // Reported once, where it was decoded (the mixer's error is the decoding thread's own).
  if (!chunk) Log::Warning("audio: cannot decode " + file + " (" + MixerError() + ")");
  return chunk;
}

MixerAudio::~MixerAudio() {
  // The worker goes first, as it may be inside Mix_LoadWAV. Sounds are halted before the chunks
  // and music they read are freed, and both are freed while the mixer is still open.
  decoder.reset();
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  music.reset();
  chunks.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerAudio::DeviceVolume(float volume) {
  // Clamping matters because the mixer takes a negative volume as a query and changes nothing. A
  // volume of 0.5 gives 64.
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

std::unique_ptr<AudioVoice> MixerAudio::CreateVoice() { return std::make_unique<MixerVoice>(*this); }

void MixerAudio::Preload(const AudioClip& clip) {
  const std::string key = clip.File().string();
  // A clip that failed to decode also has its key in chunks, so it is not queued again.
  if (!chunks.contains(key)) decoder->Queue(key);
}

Mix_Chunk* MixerAudio::Chunk(const AudioClip& clip) {
  const std::string key = clip.File().string();
  if (const auto kept = chunks.find(key); kept != chunks.end()) return kept->second.get();
  // A clip that does not decode is kept as none, so that it is reported once.
  auto& chunk = chunks[key];
  // A result holding a null chunk is a failure already logged by the worker and is kept as it is;
  // only an empty optional, for a clip never queued, leads to Decode here.
  std::optional<ChunkDecoder::Chunk> decoded = decoder->Take(key);
  chunk.reset((decoded ? std::move(*decoded) : Decode(key)).release());
  return chunk.get();
}

MixerAudio::Sound MixerAudio::StartEffect(const AudioClip& clip, bool loop, float volume) {
  Mix_Chunk* chunk = Chunk(clip);
  if (!chunk) return {};
  const int channel = Mix_GroupAvailable(-1);
  if (channel < 0) {
    Log::Warning("audio: all " + std::to_string(kChannels) + " channels are busy; " + clip.ResourcePath() +
                 " is not played");
    return {};
  }
  // The volume goes first, so that the sound never starts loud.
  Mix_Volume(channel, DeviceVolume(volume));
  // The loop argument counts repeats: -1 repeats without end and 0 plays once.
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
    Log::Warning("audio: cannot play " + clip.ResourcePath() + " (" + MixerError() + ")");
    return {};
  }
  // Overwriting the serial makes every earlier Sound on this channel stale.
  serials[static_cast<std::size_t>(channel)] = nextSerial;
  return {channel, nextSerial++};
}

MixerAudio::Sound MixerAudio::StartMusic(const AudioClip& clip, bool loop, float volume) {
  // The old track ends before the new file is tried, so it stays ended even if loading fails.
  // Serials start at 1, so the 0 stored here matches no started sound.
  Mix_HaltMusic();
  serials[kMusicStream] = 0;
  // Opening a stream reads the file's header; the samples are decoded as they are mixed.
  music.reset(Mix_LoadMUS(clip.File().c_str()));
  if (!music) {
    Log::Warning("audio: cannot open " + clip.ResourcePath() + " as music (" + MixerError() + ")");
    return {};
  }
  Mix_VolumeMusic(DeviceVolume(volume));
  if (Mix_PlayMusic(music.get(), loop ? -1 : 0) != 0) {
    Log::Warning("audio: cannot play " + clip.ResourcePath() + " as music (" + MixerError() + ")");
    music.reset();
    return {};
  }
  serials[kMusicStream] = nextSerial;
  return {kMusicStream, nextSerial++};
}

bool MixerAudio::IsSounding(Sound sound) const {
  // Turns away the default Sound, whose channel of -1 must not be used as an index.
  if (sound.channel < 0 || sound.channel > kMusicStream) return false;
  // If channel 3 was given serial 7 and later 12, the Sound {3, 7} fails here even while the
  // channel plays.
  if (serials[static_cast<std::size_t>(sound.channel)] != sound.serial) return false;
  // The mixer reports a paused sound as playing, so held sounds count and Continue can still reach
  // them.
  return sound.channel == kMusicStream ? Mix_PlayingMusic() != 0 : Mix_Playing(sound.channel) != 0;
}

bool MixerAudio::IsHeld(Sound sound) const {
  if (!IsSounding(sound)) return false;
  return sound.channel == kMusicStream ? Mix_PausedMusic() != 0 : Mix_Paused(sound.channel) != 0;
}

void MixerAudio::Halt(Sound sound) {
  if (!IsSounding(sound)) return;
  if (sound.channel == kMusicStream) {
    Mix_HaltMusic();
  } else {
    Mix_HaltChannel(sound.channel);
  }
}

void MixerAudio::Hold(Sound sound) {
  if (!IsSounding(sound)) return;
  if (sound.channel == kMusicStream) {
    Mix_PauseMusic();
  } else {
    Mix_Pause(sound.channel);
  }
}

void MixerAudio::Continue(Sound sound) {
  if (!IsSounding(sound)) return;
  if (sound.channel == kMusicStream) {
    Mix_ResumeMusic();
  } else {
    Mix_Resume(sound.channel);
  }
}

void MixerAudio::SetVolume(Sound sound, float volume) {
  if (!IsSounding(sound)) return;
  if (sound.channel == kMusicStream) {
    Mix_VolumeMusic(DeviceVolume(volume));
  } else {
    Mix_Volume(sound.channel, DeviceVolume(volume));
  }
}

}  // namespace engine
