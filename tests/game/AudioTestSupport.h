#pragma once

// Fixtures of the audio manager's tests: the catalogue's resource paths as the game
// ships them, a World on the silent back end with a short WAV for each clip, and the
// trace's "sound" events with their frame numbers.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioServices.h"
#include "engine/audio/AudioTestSupport.h"
#include "engine/core/Trace.h"
#include "engine/io/PreferenceStore.h"
#include "game/AudioManager.h"
#include "kit/KitTestSupport.h"
#include "kit/manager/SManager.h"
#include "support/TraceCapture.h"

namespace gametest {

inline constexpr double kFrame = 1.0 / 60.0;

// The clips of the catalogue, by resource path, without the music tracks.
inline std::vector<std::string> CataloguePaths() {
  std::vector<std::string> paths = {
      "Audios/sound_clickbutton",   "Audio/sound_getreward",       "Audios/sound_rule",
      "Audios/sound_helpguest",     "Audios/sound_help_audience",  "Audios/sound_helpfilter",
      "Audios/sound_play",          "Audios/sound_over",           "Audios/sound_out_of_time",
      "Audios/sound_important",     "Audios/sound_call",           "Audios/sound_help_call",
      "Audios/sound_win",           "Audios/sound_phone_beep",     "Audios/sound_reset",
      "Audios/sound_menu",          "Audios/sound_tuvan",          "Audios/sound_tuvan_start",
      "Audios/sound_failed_reward", "Audios/sound_success_reward", "Audios/sound_ready",
  };
  for (const char* number : {"1", "2", "3"}) paths.push_back(std::string("Audios/sound_giveanswer_") + number);
  for (const char* letter : {"a", "b", "c", "d"}) {
    paths.push_back(std::string("Audios/sound_endanswer_") + letter);
    paths.push_back(std::string("Audios/sound_loseanswer_") + letter);
    paths.push_back(std::string("Audios/sound_trueanswer_") + letter);
    paths.push_back(std::string("Audios/sound_tuvan_dapan") + letter);
  }
  for (int question = 1; question <= 15; ++question) paths.push_back("Audios/sound_ques" + std::to_string(question));
  return paths;
}

// The rotation's three tracks.
inline std::vector<std::string> MusicPaths() { return {"Audios/music_1", "Audios/music_2", "Audios/music_3"}; }

// The audio manager's singleton forgotten before and after a test, as at process start.
class AudioReset {
 public:
  AudioReset() { AudioManager::ResetForTests(); }
  ~AudioReset() { AudioManager::ResetForTests(); }
  AudioReset(const AudioReset&) = delete;
  AudioReset& operator=(const AudioReset&) = delete;
};

// The "sound" trace events written while it lives, each with its frame number "f".
class SoundEvents {
 public:
  // The events of `channel` ("sound" or "music") with `action` (any when empty), in order.
  std::vector<nlohmann::json> Of(const std::string& channel, const std::string& action = {}) const {
    std::vector<nlohmann::json> events;
    for (nlohmann::json& event : trace.Lines("sound")) {
      if (event.value("channel", "") != channel) continue;
      if (!action.empty() && event.value("action", "") != action) continue;
      events.push_back(std::move(event));
    }
    return events;
  }

  // The clips `channel` started, in order.
  std::vector<std::string> Played(const std::string& channel) const {
    std::vector<std::string> clips;
    for (const nlohmann::json& event : Of(channel, "play")) clips.push_back(event.value("clip", ""));
    return clips;
  }

  // The frames in which `channel` did `action`.
  std::vector<std::uint64_t> Frames(const std::string& channel, const std::string& action) const {
    std::vector<std::uint64_t> frames;
    for (const nlohmann::json& event : Of(channel, action)) frames.push_back(event.value("f", std::uint64_t{0}));
    return frames;
  }

 private:
  testing_support::TraceCapture trace;
};

// What a test world holds beside the defaults.
struct AudioWorldOptions {
  // Resource paths left without a file.
  std::set<std::string> missing = {};
  // Lengths of the clips and of the tracks (shorter than a pass, so that they loop).
  double clipSeconds = 0.5;
  double trackSeconds = 12.0;
  std::uint64_t seed = 1;
};

// One application start: the kit's and the audio manager's singletons reset, a World
// with the preference store, the silent back end and the animation system, a short WAV
// for every clip of the catalogue, and the sound trace. Start() initialises the kit
// manager and then the audio manager, as the app does.
class AudioWorld {
 public:
  explicit AudioWorld(AudioWorldOptions options = {})
      : kit(data.Path(), resources.Path(), options.seed), clipSeconds(options.clipSeconds) {
    for (const std::string& path : CataloguePaths()) {
      if (!options.missing.contains(path)) AddClip(path);
    }
    for (const std::string& path : MusicPaths()) {
      if (!options.missing.contains(path)) AddClip(path, options.trackSeconds);
    }
    engine::AudioServices::Install(World(), resources.Path(), engine::AudioOutput::Silent);
    engine::AnimationSystem::Install(World());
  }

  // The kit manager, then the audio manager, initialised before the first frame.
  AudioManager& Start() {
    Pelikit::SManager::Instance()->Init(false);
    AudioManager* audio = AudioManager::Instance();
    audio->Init(false);
    return *audio;
  }

  // Writes the clip `resourcePath` as a WAV (of the clips' length unless given).
  void AddClip(const std::string& resourcePath, double seconds = 0.0) const {
    engine::audio_test::WriteWavSeconds(resources / (resourcePath + ".wav"), seconds > 0.0 ? seconds : clipSeconds);
  }

  AudioManager& Audio() { return *AudioManager::Instance(); }
  engine::World& World() { return kit.World(); }
  engine::PreferenceStore& Preferences() { return kit.Preferences(); }
  const SoundEvents& Sounds() const { return sounds; }
  engine::SoundPlayer& SoundChannel() { return *Audio().SoundAudioSource(); }
  engine::SoundPlayer& MusicChannel() { return *Audio().MusicdAudioSource(); }

  // Runs `frames` frames of 1/60 s.
  void Step(int frames = 1) { kit.Step(frames); }
  // The frames run so far.
  std::uint64_t Frame() { return kit.World().GetTime().frameCount; }

  // The switch as the store file holds it (what a fresh start would read); -1 when absent.
  float OnDisk(const std::string& key) const {
    return engine::PreferenceStore(data / "preferences.json").GetFloat(key, -1.0f);
  }

 private:
  AudioReset audioReset;
  kittest::TempDir data;
  kittest::TempDir resources;
  kittest::KitWorld kit;
  SoundEvents sounds;
  double clipSeconds;
};

}  // namespace gametest
