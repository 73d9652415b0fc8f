// The audio manager's costs on the main thread: loading the catalogue at start-up, sound
// requests (the calls and the frame that plays them, timed together), and the longest
// frame while a music track starts. Each runs on the mixer over SDL's dummy audio driver
// when it opens (decoding and streaming as on a device, nothing heard), else on the
// silent back end; the label says which.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/MixerAudio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/Folders.h"
#include "engine/io/PreferenceStore.h"
#include "engine/io/Resources.h"
#include "game/AudioManager.h"
#include "kit/core/SDataManager.h"
#include "kit/core/SListenerManager.h"
#include "kit/core/SLogger.h"
#include "kit/manager/SManager.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60.0;

enum class Output { Mixer, Silent };

double Seconds(Clock::duration duration) { return std::chrono::duration<double>(duration).count(); }

void ResetSingletons() {
  Pelikit::SManager::ResetForTests();
  Pelikit::SListenerManager::ResetForTests();
  Pelikit::SDataManager::ResetForTests();
  Pelikit::SLogger::DestroyInstance();
  AudioManager::ResetForTests();
}

// A start of the app with the shipped sounds: the preference store in a scratch folder,
// the back end asked for (the silent one when the mixer does not open), the kit manager
// started. The audio manager is made but not initialised.
class AudioBenchWorld {
 public:
  explicit AudioBenchWorld(Output output) {
    engine::Log::SetEnabled(false);
    ResetSingletons();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path resources = std::filesystem::path(TRITHUC_ASSETS_DIR) / "resources";
    world = std::make_unique<engine::World>(1);
    auto& prefs = world->AddService(std::make_unique<engine::PreferenceStore>(folder / "preferences.json"));
    world->AddFrameHook(engine::FramePhase::Flush, [&prefs] { prefs.Flush(); });
    world->AddService(std::make_unique<engine::Resources>(resources));
    world->AddService(std::make_unique<engine::Folders>(folder, folder / "cache", folder / "package", resources));
    world->AddService(std::make_unique<engine::AudioClips>(resources));
    backend = &engine::AudioBackend::Install(*world, OpenBackend(output));
    engine::AnimationSystem::Install(*world);
    Pelikit::SManager::Instance()->Init(false);
    audio = AudioManager::Instance();
  }
  ~AudioBenchWorld() {
    world.reset();
    ResetSingletons();
    std::filesystem::remove_all(folder);
  }
  AudioBenchWorld(const AudioBenchWorld&) = delete;
  AudioBenchWorld& operator=(const AudioBenchWorld&) = delete;

  AudioManager& Audio() { return *audio; }
  engine::World& World() { return *world; }
  std::string BackendName() const { return std::string(backend->Name()); }
  // One frame; its wall time.
  double Step() {
    const auto start = Clock::now();
    world->Step(kFrame);
    return Seconds(Clock::now() - start);
  }

 private:
  static std::unique_ptr<engine::AudioBackend> OpenBackend(Output output) {
    if (output == Output::Mixer) {
      ::setenv("SDL_AUDIODRIVER", "dummy", 1);
      std::string failure;
      if (std::unique_ptr<engine::MixerAudio> mixer = engine::MixerAudio::Open(failure)) return mixer;
    }
    return std::make_unique<engine::SilentAudio>();
  }

  std::filesystem::path folder = std::filesystem::temp_directory_path() / "trithuc-audiobench";
  std::unique_ptr<engine::World> world;
  engine::AudioBackend* backend = nullptr;
  AudioManager* audio = nullptr;
};

// Start-up: the channels, the stored switches and every clip of the catalogue, from a
// cold clip cache and (on the mixer) with every effect decoded.
void BM_LoadCatalogueAtStartUp(benchmark::State& state) {
  const auto output = static_cast<Output>(state.range(0));
  std::string backendName;
  for (auto _ : state) {
    AudioBenchWorld bench(output);
    backendName = bench.BackendName();
    const auto start = Clock::now();
    bench.Audio().Init(false);
    state.SetIterationTime(Seconds(Clock::now() - start));
  }
  state.SetLabel(backendName);
}
BENCHMARK(BM_LoadCatalogueAtStartUp)
    ->Arg(static_cast<int>(Output::Mixer))
    ->Arg(static_cast<int>(Output::Silent))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// A sound request as the main thread pays for it: the call (the lookup and the hand-over
// to the queue) and its share of the frame that drains the queue and plays it, all timed,
// 64 requests to a frame. The counters split the figure: the calls alone, and the whole.
void BM_PlaySoundRequest(benchmark::State& state) {
  constexpr int kBatch = 64;
  AudioBenchWorld bench(Output::Silent);
  bench.Audio().Init(false);
  bench.Step();
  AudioManager& audio = bench.Audio();
  Clock::duration calls{};
  const auto begin = Clock::now();
  for (auto _ : state) {
    const auto start = Clock::now();
    for (int i = 0; i < kBatch; ++i) audio.PlaySound(SoundGame::Sound_EndAnwser, i & 3);
    calls += Clock::now() - start;
    bench.World().Step(kFrame);
    audio.StopAllSounds();
  }
  const double whole = Seconds(Clock::now() - begin);
  const double requests = static_cast<double>(state.iterations()) * kBatch;
  state.counters["call_ns"] = benchmark::Counter(Seconds(calls) * 1e9 / requests);
  state.counters["request_ns"] = benchmark::Counter(whole * 1e9 / requests);
  state.SetLabel(bench.BackendName() + ", 64 requests and the frame that plays them");
}
BENCHMARK(BM_PlaySoundRequest)->Unit(benchmark::kMicrosecond);

// The frame that plays one requested sound, against the same frame with nothing requested.
void BM_FrameWithOneSound(benchmark::State& state) {
  const bool request = state.range(0) == 1;
  AudioBenchWorld bench(Output::Mixer);
  bench.Audio().Init(false);
  bench.Step();
  AudioManager& audio = bench.Audio();
  for (auto _ : state) {
    const auto start = Clock::now();
    if (request) audio.PlaySound(SoundGame::Sound_Button, 0);
    bench.World().Step(kFrame);
    state.SetIterationTime(Seconds(Clock::now() - start));
    audio.StopAllSounds();  // so that the mixer's channels never run out
  }
  state.SetLabel(bench.BackendName() + (request ? ", one sound" : ", nothing requested"));
}
BENCHMARK(BM_FrameWithOneSound)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The longest of the frames around a track's start: the request, the drain that starts
// the stream, and the frame after. The counter keeps the worst frame of the whole run.
void BM_LongestFrameWhileATrackStarts(benchmark::State& state) {
  AudioBenchWorld bench(Output::Mixer);
  bench.Audio().Init(false);
  bench.Step();
  AudioManager& audio = bench.Audio();
  audio.StopAllMusics();  // the tracks start only when asked below
  double worst = 0.0;
  for (auto _ : state) {
    double longest = 0.0;
    audio.PlayMusic();
    for (int frame = 0; frame < 3; ++frame) longest = std::max(longest, bench.Step());
    state.SetIterationTime(longest);
    worst = std::max(worst, longest);
    if (!audio.MusicdAudioSource()->IsPlaying()) state.SkipWithError("the track did not start");
  }
  state.counters["worst_ms"] = worst * 1000.0;
  state.SetLabel(bench.BackendName() + ", streamed");
}
BENCHMARK(BM_LongestFrameWhileATrackStarts)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(60);

// For comparison: the frame that starts a track decoded whole, as an effect would be,
// which streaming avoids. Each iteration takes a fresh back end, so nothing is kept.
void BM_FrameStartingADecodedTrackForComparison(benchmark::State& state) {
  std::string backendName;
  int track = 0;
  for (auto _ : state) {
    AudioBenchWorld bench(Output::Mixer);
    backendName = bench.BackendName();
    engine::SoundPlayer& player = *bench.World().CreateObject("decoded")->AddComponent<engine::SoundPlayer>();
    player.SetClip(
        bench.World().GetService<engine::AudioClips>()->Load("Audios/music_" + std::to_string(track % 3 + 1)));
    ++track;
    bench.Step();
    const auto start = Clock::now();
    player.Play();
    bench.World().Step(kFrame);
    state.SetIterationTime(Seconds(Clock::now() - start));
  }
  state.SetLabel(backendName + ", decoded whole");
}
BENCHMARK(BM_FrameStartingADecodedTrackForComparison)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace

BENCHMARK_MAIN();
