#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "AudioTestSupport.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/MixerAudio.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/World.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

using audio_test::TempResources;
using testing_support::LogCapture;

// Players on the mixer, opened on SDL's dummy driver so that no device is needed and
// nothing is heard. Clips last 10 s of real time, far longer than each test, so that
// only ownership decides what reads as playing.
class MixerPlayers : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    resources.AddWav("Audios/long", 10.0);
    resources.AddWav("Audios/other", 10.0);
    std::string failure;
    std::unique_ptr<MixerAudio> mixer = MixerAudio::Open(failure);
    if (!mixer) GTEST_SKIP() << "the mixer did not open on the dummy driver: " << failure;
    AudioBackend::Install(world, std::move(mixer));
    world.AddService(std::make_unique<AudioClips>(resources.Root()));
    a = Player("a");
    b = Player("b");
  }

  SoundPlayer* Player(const char* name) {
    auto* player = world.CreateObject(name)->AddComponent<SoundPlayer>();
    player->SetClip(world.GetService<AudioClips>()->Load("Audios/long"));
    return player;
  }
  SharedClip Other() { return world.GetService<AudioClips>()->Load("Audios/other"); }

  TempResources resources;
  World world{1};
  SoundPlayer* a = nullptr;
  SoundPlayer* b = nullptr;
};

TEST_F(MixerPlayers, EachPlayerControlsOnlyItsOwnSounds) {
  a->Play();
  a->PlayOneShot(Other());
  b->Play();
  EXPECT_TRUE(a->IsPlaying());
  a->Pause();
  EXPECT_FALSE(a->IsPlaying());
  EXPECT_TRUE(b->IsPlaying());
  a->Resume();
  EXPECT_TRUE(a->IsPlaying());
  a->Stop();
  EXPECT_FALSE(a->IsPlaying());
  EXPECT_TRUE(b->IsPlaying());
}

TEST_F(MixerPlayers, AChannelReusedByAnotherPlayerIsNoLongerTheFirstOnes) {
  a->Play();
  a->Stop();
  b->PlayOneShot(Other());  // takes the channel `a` just left
  EXPECT_FALSE(a->IsPlaying());
  a->Pause();
  a->SetVolume(0.0f);
  EXPECT_TRUE(b->IsPlaying());
  a->Stop();
  EXPECT_TRUE(b->IsPlaying());
}

TEST_F(MixerPlayers, TheMusicStreamBelongsToTheLastMusicPlay) {
  a->SetRoute(PlaybackRoute::Music);
  b->SetRoute(PlaybackRoute::Music);
  a->SetLoop(true);
  a->Play();
  EXPECT_TRUE(a->IsPlaying());
  b->Play();  // takes the one stream over
  EXPECT_FALSE(a->IsPlaying());
  EXPECT_TRUE(b->IsPlaying());
  a->Stop();
  EXPECT_TRUE(b->IsPlaying());
  b->Pause();
  EXPECT_FALSE(b->IsPlaying());
  b->Resume();
  EXPECT_TRUE(b->IsPlaying());
  // A one-shot of a music player mixes as an effect beside the stream.
  b->PlayOneShot(Other());
  b->Stop();
  EXPECT_FALSE(b->IsPlaying());
}

TEST_F(MixerPlayers, ADestroyedPlayerLeavesNothingSounding) {
  a->SetRoute(PlaybackRoute::Music);
  a->Play();
  a->PlayOneShot(Other());
  world.Destroy(&a->GetGameObject());
  world.Step(1.0 / 60.0);
  // Every channel is free again: as many one-shots as channels all start.
  LogCapture log;
  for (int i = 0; i < MixerAudio::kChannels; ++i) b->PlayOneShot(Other());
  EXPECT_TRUE(b->IsPlaying());
  EXPECT_EQ(log.Count(LogLevel::Warning, "busy"), 0);
  b->PlayOneShot(Other());
  EXPECT_EQ(log.Count(LogLevel::Warning, "busy"), 1);
}

}  // namespace
}  // namespace engine
