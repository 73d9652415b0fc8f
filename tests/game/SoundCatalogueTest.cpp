#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <set>
#include <string>

#include "AudioTestSupport.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/MixerAudio.h"
#include "support/LogCapture.h"

namespace gametest {
namespace {

// The places each entry holds: its versions, or one clip.
std::size_t ExpectedPlaces(SoundGame sound) {
  switch (sound) {
    case SoundGame::Sound_Unbox_Reward:
      return 0;
    case SoundGame::Sound_GiveAnswer:
      return 3;
    case SoundGame::Sound_EndAnwser:
    case SoundGame::Sound_LoseAnwser:
    case SoundGame::Sound_TrueAnwser:
    case SoundGame::Sound_TuVan_DapAn:
      return 4;
    case SoundGame::Sound_Ques:
      return 15;
    default:
      return 1;
  }
}

// Every entry resolves to the resource paths the game ships, each used once.
TEST(SoundCatalogue, TheEntriesReadTheirOwnResourcePaths) {
  AudioWorld w;
  AudioManager& audio = w.Start();
  std::multiset<std::string> read;
  for (std::int32_t value = 0; value < kSoundGameCount; ++value) {
    const auto sound = static_cast<SoundGame>(value);
    const auto places = audio.Clips(sound);
    ASSERT_EQ(places.size(), ExpectedPlaces(sound)) << SoundGameName(sound);
    for (const engine::SharedClip& clip : places) {
      ASSERT_NE(clip, nullptr) << SoundGameName(sound);
      read.insert(clip->ResourcePath());
    }
  }
  const std::vector<std::string> shipped = CataloguePaths();
  EXPECT_EQ(read, std::multiset<std::string>(shipped.begin(), shipped.end()));
  EXPECT_TRUE(audio.Clips(static_cast<SoundGame>(-1)).empty());
}

// The shipped catalogue, loaded by the audio manager as at start-up. The clips are
// decoded by the mixer on SDL's dummy driver when it opens, so that a file that only
// looks right is caught too; otherwise their headers are read.
TEST(SoundCatalogue, EveryEntryButUnboxRewardAndEveryTrackLoadsFromTheShippedFiles) {
  const std::filesystem::path resources = std::filesystem::path(TRITHUC_ASSETS_DIR) / "resources";
  AudioReset audioReset;
  kittest::TempDir data;
  kittest::KitWorld kit(data.Path(), resources);
  testing_support::LogCapture log;

  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string failure;
  std::unique_ptr<engine::MixerAudio> mixer = engine::MixerAudio::Open(failure);
  const bool decoding = mixer != nullptr;
  engine::MixerAudio* decoder = mixer.get();
  if (mixer) engine::AudioBackend::Install(kit.World(), std::move(mixer));
  engine::AudioServices::Install(kit.World(), resources, engine::AudioOutput::Silent);
  if (!decoding) std::cout << "[ note ] the mixer did not open (" << failure << "): headers only\n";

  AudioManager& audio = *AudioManager::Instance();
  audio.Init(false);

  for (std::int32_t value = 0; value < kSoundGameCount; ++value) {
    const auto sound = static_cast<SoundGame>(value);
    const auto places = audio.Clips(sound);
    ASSERT_EQ(places.size(), ExpectedPlaces(sound)) << SoundGameName(sound);
    for (std::size_t index = 0; index < places.size(); ++index) {
      ASSERT_NE(places[index], nullptr) << SoundGameName(sound) << " " << index;
      EXPECT_EQ(places[index]->Format(), engine::ClipHeader::Format::OggVorbis) << places[index]->ResourcePath();
      EXPECT_GT(places[index]->Length(), 0.0) << places[index]->ResourcePath();
    }
  }
  for (const std::string& track : MusicPaths()) {
    const engine::SharedClip clip = kit.World().GetService<engine::AudioClips>()->Load(track);
    ASSERT_NE(clip, nullptr) << track;
    EXPECT_EQ(clip->Format(), engine::ClipHeader::Format::OggVorbis) << track;
    EXPECT_GE(clip->Length(), 40.0) << track << " is long enough for a pass without looping";
    if (decoding) engine::AudioBackend::Of(kit.World()).Preload(*clip);
  }
  // The mixer decodes on its worker thread: every outcome is in once it is done.
  if (decoder) decoder->WaitForPreloads();
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "cannot decode"), 0);
}

}  // namespace
}  // namespace gametest
