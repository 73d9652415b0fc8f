/*
 * Checks a volume fade that the animation system drives one world step at a time on the silent
 * back end. The fixture sets up a looping player, and each test hands it to VolumeTween::Fade,
 * then reads the volume, the sound events or the count of active animations.
 */
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioServices.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/audio/VolumeTween.h"
#include "engine/core/World.h"

namespace engine {
namespace {

using audio_test::SoundTrace;
using audio_test::TempResources;

constexpr double kFrame = 1.0 / 60.0;

class VolumeFade : public ::testing::Test {
 protected:
  VolumeFade() {
    resources.AddWav("Audios/music", 1.0);
    AudioServices::Install(world, resources.Root(), AudioOutput::Silent);
    player = world.CreateObject("music")->AddComponent<SoundPlayer>();
    player->SetChannel("music");
    player->SetLoop(true);
    player->SetClip(world.GetService<AudioClips>()->Load("Audios/music"));
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step(kFrame);
  }

  TempResources resources;
  World world{1};
  // Initialized after `world`, which it needs, and before the constructor body runs.
  AnimationSystem& anim = AnimationSystem::Install(world);
  SoundPlayer* player = nullptr;
};

TEST_F(VolumeFade, FadesOnExactFramesAndLandsOnTheEndValue) {
  SoundTrace trace;
  player->Play();
  // Five seconds are 300 frames, so the linear fade stands at 0.5 after 150. The callback has to
  // stop the player, since a looping clip does not end by itself.
  anim.CreateSequence().Append(VolumeTween::Fade(*player, 0.0f, 5.0).SetEase(Ease::Linear)).AppendCallback(player, [this] {
    player->Stop();
  });
  Frames(150);
  EXPECT_NEAR(player->Volume(), 0.5f, 1e-4);
  EXPECT_TRUE(player->IsPlaying());
  Frames(150);
  EXPECT_EQ(player->Volume(), 0.0f);
  EXPECT_FALSE(player->IsPlaying());

  int volumeEvents = 0;
  // Each comparison adds 1 or 0.
  for (const auto& event : trace.Events()) volumeEvents += event["action"] == "volume";
  EXPECT_EQ(volumeEvents, 300);  // one a frame while the volume changes
  EXPECT_EQ(trace.Events().back()["action"], "stop");
}

TEST_F(VolumeFade, AFadeOfADestroyedPlayerIsDropped) {
  player->Play();
  anim.Play(VolumeTween::Fade(*player, 0.0f, 5.0));
  Frames(10);
  world.Destroy(&player->GetGameObject());
  Frames(2);  // a step touching the gone player would be a use after free
  // The dropped fade must also leave the system's list, not just stop acting.
  EXPECT_EQ(anim.ActiveCount(), 0u);
}

}  // namespace
}  // namespace engine
