/*
 * Checks when sounds on the silent back end start, end, pause and report themselves, counted in
 * world steps instead of real time. The SilentPlayer fixture writes clips of known length,
 * installs the audio services over their folder and gives each test one player. A test acts on
 * that player, steps the world in sixtieths of a second and compares the frame on which the player
 * falls silent. SoundTrace and LogCapture catch the events and warnings of the same calls. The
 * last test builds worlds of its own to check which back end is in place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "AudioTestSupport.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioServices.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

using audio_test::SoundTrace;
using audio_test::TempResources;
using nlohmann::json;
using testing_support::LogCapture;

// The clip lengths below are whole numbers of these steps: 1.0 s is 60, 0.5 s is 30 and 0.25 s is
// 15.
constexpr double kFrame = 1.0 / 60.0;

// A world on the silent back end with clips of known lengths and one player.
class SilentPlayer : public ::testing::Test {
 protected:
  SilentPlayer() {
    resources.AddWav("Audios/one_second", 1.0);
    resources.AddWav("Audios/half_second", 0.5);
    resources.AddWav("Audios/quarter", 0.25);
    AudioServices::Install(world, resources.Root(), AudioOutput::Silent);
    player = world.CreateObject("audio")->AddComponent<SoundPlayer>();
  }

  SharedClip Clip(const char* path) { return world.GetService<AudioClips>()->Load(path); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step(kFrame);
  }

  // The number of frames after which the player first reads not playing.
  int FramesUntilSilent(int limit = 1000) {
    // The check follows the step, so counting starts at 1: a half-second clip just started gives
    // 30. A player that never falls silent gives -1 after `limit` steps, so a sound that wrongly
    // keeps going fails a comparison instead of hanging the test.
    for (int frame = 1; frame <= limit; ++frame) {
      world.Step(kFrame);
      if (!player->IsPlaying()) return frame;
    }
    return -1;
  }

  // Declared before the world, so it is destroyed after it and the folder outlives the clips
  // service that points there.
  TempResources resources;
  World world{1};
  // Owned by the world. FramesUntilSilent reads whichever player this points to, so a test may
  // point it at another one.
  SoundPlayer* player = nullptr;
};

TEST_F(SilentPlayer, AClipPlaysForItsLengthOnExactFrames) {
  // The Ogg file takes the same path as the WAV clips; its 48 frames below are 0.8 s at 60 frames
  // a second.
  std::filesystem::copy_file(audio_test::DataFolder() / "tone_800ms.ogg", resources.Root() / "Audios/tone.ogg");
  struct Case {
    const char* path;
    int frames;
  };
  for (const Case c : {Case{"Audios/one_second", 60}, Case{"Audios/half_second", 30}, Case{"Audios/tone", 48}}) {
    player->SetClip(Clip(c.path));
    player->Play();
    EXPECT_TRUE(player->IsPlaying()) << c.path;
    EXPECT_EQ(FramesUntilSilent(), c.frames) << c.path;
    // A clip that has run out reads time zero, not its own length.
    EXPECT_DOUBLE_EQ(player->Time(), 0.0) << c.path;
  }
}

TEST_F(SilentPlayer, PlayStartedDuringAFrameCountsFromTheNextFrame) {
  struct Starter : Component {
    SoundPlayer* target = nullptr;
    void Start() override { target->Play(); }
  };
  player->SetClip(Clip("Audios/half_second"));
  world.CreateObject("starter")->AddComponent<Starter>()->target = player;
  world.Step(kFrame);  // Start plays it
  ASSERT_TRUE(player->IsPlaying());
  // Still the full 30: the step in which Start called Play must not be charged to the clip, or
  // this would be 29.
  EXPECT_EQ(FramesUntilSilent(), 30);
}

TEST_F(SilentPlayer, ALoopKeepsPlayingAndItsTimeWraps) {
  player->SetClip(Clip("Audios/half_second"));
  player->SetLoop(true);
  player->Play();
  Frames(75);  // two passes and a half
  EXPECT_TRUE(player->IsPlaying());
  // 75 frames are 1.25 s, and two passes of 0.5 s leave 0.25 s. The tolerance allows for rounding
  // in the summed steps.
  EXPECT_NEAR(player->Time(), 0.25, 1e-9);
  Frames(600);
  EXPECT_TRUE(player->IsPlaying());

  // Turning the loop off applies from the next play.
  player->SetLoop(false);
  // Two more clip lengths, so a play that had already lost its loop would have ended by now.
  Frames(60);
  EXPECT_TRUE(player->IsPlaying());
  player->Play();
  EXPECT_EQ(FramesUntilSilent(), 30);
}

TEST_F(SilentPlayer, APauseDelaysTheEndByItsFrames) {
  // The longest hold outlasts the whole clip of 60 frames, yet 60 - 20 = 40 frames must remain
  // after each of them.
  for (const int held : {1, 17, 100}) {
    player->SetClip(Clip("Audios/one_second"));
    player->Play();
    Frames(20);
    player->Pause();
    EXPECT_FALSE(player->IsPlaying());
    Frames(held);
    EXPECT_NEAR(player->Time(), 20 * kFrame, 1e-9) << held;
    player->Resume();
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(FramesUntilSilent(), 40) << held;
  }
}

TEST_F(SilentPlayer, OneShotsOverlapAndLeaveTheClipAlone) {
  const SharedClip own = Clip("Audios/one_second");
  player->SetClip(own);
  // Runs 15 frames, so it is the first of the three to end.
  player->PlayOneShot(Clip("Audios/quarter"));
  Frames(10);
  player->PlayOneShot(Clip("Audios/half_second"));  // ends at frame 40
  player->PlayOneShot(Clip("Audios/quarter"));      // ends at frame 25
  EXPECT_EQ(player->Clip(), own);
  EXPECT_DOUBLE_EQ(player->Time(), 0.0);  // the clip itself is not playing
  EXPECT_EQ(FramesUntilSilent(), 30);     // 10 + 30: the longest one-shot decides

  // One-shots beside the clip's own play: neither cuts the other.
  player->Play();
  Frames(30);
  player->PlayOneShot(Clip("Audios/one_second"));  // runs to frame 90
  Frames(40);                                      // the clip ended at frame 60
  EXPECT_DOUBLE_EQ(player->Time(), 0.0);
  EXPECT_TRUE(player->IsPlaying());
  // 30 + 40 = 70 frames have passed since Play, which leaves 90 - 70 = 20 of the one-shot.
  EXPECT_EQ(FramesUntilSilent(), 20);
  EXPECT_EQ(player->Clip(), own);
}

TEST_F(SilentPlayer, StopCutsEverySoundHeldOrNot) {
  player->SetClip(Clip("Audios/one_second"));
  player->SetLoop(true);
  player->Play();
  player->PlayOneShot(Clip("Audios/half_second"));
  Frames(5);
  player->Pause();
  player->PlayOneShot(Clip("Audios/quarter"));  // sounds although the others are held
  EXPECT_TRUE(player->IsPlaying());
  // Cuts three sounds at once: the looping clip and the half-second one-shot, both held, and the
  // quarter that is sounding.
  player->Stop();
  EXPECT_FALSE(player->IsPlaying());
  player->Resume();  // nothing is left to continue
  Frames(1);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_DOUBLE_EQ(player->Time(), 0.0);
}

TEST_F(SilentPlayer, VolumeIsClampedAndNaNIsRefused) {
  struct Case {
    float set;
    float read;
  };
  for (const Case c : {Case{0.25f, 0.25f}, Case{-0.5f, 0.0f}, Case{1.7f, 1.0f}, Case{1.0f, 1.0f}, Case{0.0f, 0.0f}}) {
    player->SetVolume(c.set);
    EXPECT_FLOAT_EQ(player->Volume(), c.read) << c.set;
  }
  LogCapture log;
  // A value away from both ends of the range, so that a NaN turned into 0 or 1 would show.
  player->SetVolume(0.5f);
  player->SetVolume(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(player->Volume(), 0.5f);
  EXPECT_EQ(log.Count(LogLevel::Warning, "not a number"), 1);
}

TEST_F(SilentPlayer, EveryActionWritesASoundEvent) {
  SoundTrace trace;
  player->SetChannel("music");
  player->SetClip(Clip("Audios/one_second"));
  // One step first, so that the events below carry frame 1.
  world.Step(kFrame);
  player->Play();
  player->PlayOneShot(Clip("Audios/quarter"));
  player->Pause();
  player->Resume();
  player->SetVolume(0.5f);
  player->SetVolume(0.5f);  // no change, no event
  player->SetVolume(-3.0f);
  player->SetVolume(0.1234f);
  player->Stop();

  // Nine calls give eight events. A one-shot is written as a plain "play" with its own clip, and a
  // volume is written after clamping and rounded to three decimals: -3 becomes 0 and 0.1234
  // becomes 0.123.
  const std::vector<json> expected = {
      {{"channel", "music"}, {"action", "play"}, {"clip", "Audios/one_second"}},
      {{"channel", "music"}, {"action", "play"}, {"clip", "Audios/quarter"}},
      {{"channel", "music"}, {"action", "pause"}},
      {{"channel", "music"}, {"action", "resume"}},
      {{"channel", "music"}, {"action", "volume"}, {"volume", 0.5}},
      {{"channel", "music"}, {"action", "volume"}, {"volume", 0.0}},
      {{"channel", "music"}, {"action", "volume"}, {"volume", 0.123}},
      {{"channel", "music"}, {"action", "stop"}},
  };
  const std::vector<json> events = trace.Events();
  // Must stop the test on a mismatch, because the loop indexes `expected` by the number of events.
  ASSERT_EQ(events.size(), expected.size());
  for (std::size_t i = 0; i < events.size(); ++i) {
    json fields = events[i];
    EXPECT_EQ(fields["f"], 1) << i;
    // With the stamps gone the whole object is compared, so an unexpected extra field fails too.
    for (const char* stamp : {"t", "f", "ev"}) fields.erase(stamp);
    EXPECT_EQ(fields, expected[i]) << i;
  }
}

TEST_F(SilentPlayer, PlayingWithoutAClipOrWhileDisabledWarnsAndDoesNothing) {
  SoundTrace trace;
  LogCapture log;
  player->Play();
  player->PlayOneShot(nullptr);
  EXPECT_EQ(log.Count(LogLevel::Warning, "without a clip"), 2);

  // With a clip set, the refusals below can only come from the player being disabled.
  player->SetClip(Clip("Audios/one_second"));
  player->SetEnabled(false);
  player->Play();
  player->PlayOneShot(Clip("Audios/quarter"));
  EXPECT_EQ(log.Count(LogLevel::Warning, "disabled"), 2);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_TRUE(trace.Events().empty());
}

TEST_F(SilentPlayer, DisablingOrDestroyingThePlayerCutsItsSound) {
  player->SetClip(Clip("Audios/one_second"));
  player->Play();
  {
    // Opened after Play, so the one event it holds comes from switching the object off.
    SoundTrace trace;
    player->GetGameObject().SetActive(false);
    EXPECT_FALSE(player->IsPlaying());
    ASSERT_EQ(trace.Events().size(), 1u);
    EXPECT_EQ(trace.Events()[0]["action"], "stop");
  }
  player->GetGameObject().SetActive(true);
  player->Play();
  SoundPlayer* other = world.CreateObject("other")->AddComponent<SoundPlayer>();
  other->SetClip(Clip("Audios/half_second"));
  other->Play();
  const Ref<SoundPlayer> gone(player);
  world.Destroy(&player->GetGameObject());
  // Destruction takes effect during a step, so `gone` reads none only after this one.
  Frames(1);
  EXPECT_FALSE(gone);
  // The other voice goes on to its own end, and the back end steps no dead voice.
  player = other;
  // The half second is 30 frames, and the step that removed the first player used one of them.
  EXPECT_EQ(FramesUntilSilent(), 29);
}

TEST(AudioBackendChoice, SilentIsInstalledOnceAndByDefault) {
  TempResources resources;
  {
    World world(1);
    EXPECT_EQ(AudioBackend::Of(world).Name(), "silent");  // a bare world gets one on demand
  }
  World world(1);
  LogCapture log;
  AudioBackend& installed = AudioServices::Install(world, resources.Root(), AudioOutput::Silent);
  EXPECT_EQ(installed.Name(), "silent");
  ASSERT_TRUE(world.GetService<AudioClips>());
  EXPECT_EQ(world.GetService<AudioClips>()->Root(), resources.Root());
  // A second install keeps the back end already there and returns it, so references to it stay
  // valid; the warning is the only trace of the call.
  EXPECT_EQ(&AudioServices::Install(world, resources.Root(), AudioOutput::Silent), &installed);
  EXPECT_EQ(log.Count(LogLevel::Warning, "is in place"), 1);
}

}  // namespace
}  // namespace engine
