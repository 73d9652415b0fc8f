/*
 * Checks the background music's endless rotation by stepping a small audio world frame by frame
 * and comparing the frame numbers in its sound trace with computed ones. Starting the world builds
 * the rotation; each pass then plays a track, fades it, stops it and rests. The tests cover exact
 * timing, the random order within a cycle, a missing track, a restart, stopping, and muting across
 * a fade. Each test makes its own world, and Start must come before the steps, since every
 * expected frame is counted from it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "AudioTestSupport.h"

namespace gametest {
namespace {

// A pass of the rotation in frames of 1/60 s: 30 s of a track, 5 s of fade, 5 s of rest.
constexpr std::uint64_t kPass = 2400;
// 30 s at 60 frames is 1800. With the 300 frames of the fade, 2400 - 1800 - 300 = 300 frames
// remain for the rest.
constexpr std::uint64_t kTrack = 1800;
constexpr std::uint64_t kFade = 300;

// Both ends are included, so passing the same frame twice picks the events of that one frame. An
// event without a frame number counts as frame 0.
std::vector<nlohmann::json> Between(const std::vector<nlohmann::json>& events, std::uint64_t first,
                                    std::uint64_t last) {
  std::vector<nlohmann::json> inside;
  for (const nlohmann::json& event : events) {
    const auto frame = event.value("f", std::uint64_t{0});
    if (frame >= first && frame <= last) inside.push_back(event);
  }
  return inside;
}

TEST(MusicRotation, EachPassPlaysThirtySecondsFadesForFiveAndRestsForFiveOnExactFrames) {
  AudioWorld w;
  w.Start();  // the rotation is built when the manager starts, in frame 1
  std::vector<bool> sounding;
  for (std::uint64_t frame = 1; frame <= 4 * kPass; ++frame) {
    w.Step();
    sounding.push_back(w.MusicChannel().IsPlaying());
  }
  // Frames count from 1 and the vector from 0, so frame 0 must not be asked for.
  const auto isSounding = [&sounding](std::uint64_t frame) { return static_cast<bool>(sounding[frame - 1]); };

  // Frame 1 runs the pass's first step; the play waits for the queue's drain in frame 2.
  constexpr std::uint64_t kFirstPlay = 2;
  const SoundEvents& trace = w.Sounds();
  EXPECT_EQ(
      trace.Frames("music", "play"),
      (std::vector<std::uint64_t>{kFirstPlay, kFirstPlay + kPass, kFirstPlay + 2 * kPass, kFirstPlay + 3 * kPass}));
  // 1 + 1800 + 300 = 2101; the later stops follow 2400 frames apart, at 4501, 6901 and 9301.
  const std::uint64_t firstStop = 1 + kTrack + kFade;  // 35 s after the pass began
  EXPECT_EQ(trace.Frames("music", "stop"),
            (std::vector<std::uint64_t>{firstStop, firstStop + kPass, firstStop + 2 * kPass, firstStop + 3 * kPass}));

  for (std::uint64_t pass = 0; pass < 4; ++pass) {
    const std::uint64_t begin = 1 + pass * kPass;
    // The 12 s track loops for the whole 30 s, at full volume.
    EXPECT_TRUE(isSounding(begin + kTrack)) << "pass " << pass;
    // Starts one frame after the pass begins, to leave out the event that puts the volume back in
    // its first frame.
    const auto fade = Between(trace.Of("music", "volume"), begin + 1, begin + kTrack + kFade);
    ASSERT_FALSE(fade.empty()) << "pass " << pass;
    EXPECT_EQ(fade.front()["f"], begin + kTrack + 1) << "the fade begins at 30 s";
    // One frame into a fade of 300 the volume has hardly dropped; a lower value would mean that
    // the fade had jumped.
    EXPECT_GT(fade.front()["volume"].get<double>(), 0.9);
    EXPECT_EQ(fade.back()["f"], begin + kTrack + kFade);
    EXPECT_EQ(fade.back()["volume"], 0.0) << "silent at 35 s, and stopped in the same frame";
    for (std::size_t i = 1; i < fade.size(); ++i) {
      EXPECT_LE(fade[i]["volume"].get<double>(), fade[i - 1]["volume"].get<double>()) << "frame " << fade[i]["f"];
    }
    EXPECT_FALSE(isSounding(begin + kTrack + kFade));
    EXPECT_FALSE(isSounding(begin + kPass - 1)) << "5 s of silence";
    // The last pass begins at frame 7201, so the next would begin at 9601, one frame after the run
    // of 9600 ends.
    if (pass == 3) continue;
    // The next pass puts the stored volume back before its track starts.
    const auto restore = Between(trace.Of("music", "volume"), begin + kPass, begin + kPass);
    ASSERT_EQ(restore.size(), 1u);
    EXPECT_EQ(restore[0]["volume"], 1.0);
  }

  const std::vector<std::string> played = trace.Played("music");
  // Compared as a set: the first three passes use each track once, in whatever order was drawn.
  EXPECT_EQ(std::set<std::string>(played.begin(), played.begin() + 3),
            (std::set<std::string>{"Audios/music_1", "Audios/music_2", "Audios/music_3"}));
}

TEST(MusicRotation, EveryCycleIsARandomOrderOfTheThreeTracks) {
  std::set<std::vector<std::string>> orders;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    AudioWorld w({.seed = seed});
    w.Start();
    // Six passes are two full cycles of three tracks, so the second half can be checked for
    // repeats on its own.
    w.Step(static_cast<int>(6 * kPass));
    const std::vector<std::string> played = w.Sounds().Played("music");
    ASSERT_EQ(played.size(), 6u) << "seed " << seed;
    const std::set<std::string> all = {"Audios/music_1", "Audios/music_2", "Audios/music_3"};
    EXPECT_EQ(std::set<std::string>(played.begin(), played.begin() + 3), all) << "seed " << seed;
    EXPECT_EQ(std::set<std::string>(played.begin() + 3, played.end()), all) << "seed " << seed;
    orders.insert(std::vector<std::string>(played.begin(), played.begin() + 3));
  }
  // Three tracks have six possible orders. The seeds are fixed, so the result is the same at each
  // run, and two different orders among the eight are enough.
  EXPECT_GT(orders.size(), 1u) << "the order is drawn, not fixed";
}

TEST(MusicRotation, AMissingTrackLeavesItsPassSilent) {
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    AudioWorld w({.missing = {"Audios/music_2"}, .seed = seed});
    w.Start();
    int silentPasses = 0;
    for (std::uint64_t pass = 0; pass < 3; ++pass) {
      bool sounded = false;
      // Watches every frame of the pass, because a single sounding frame is enough to make it not
      // silent.
      for (std::uint64_t frame = 0; frame < kPass; ++frame) {
        w.Step();
        sounded = sounded || w.MusicChannel().IsPlaying();
      }
      if (!sounded) ++silentPasses;
    }
    // Three passes are one cycle, so the missing track comes up exactly once and its turn is kept
    // as silence, not given to another track.
    EXPECT_EQ(silentPasses, 1) << "seed " << seed;
    const std::vector<std::string> played = w.Sounds().Played("music");
    EXPECT_EQ(std::set<std::string>(played.begin(), played.end()),
              (std::set<std::string>{"Audios/music_1", "Audios/music_3"}))
        << "seed " << seed;
    EXPECT_EQ(played.size(), 2u) << "seed " << seed;
  }
}

TEST(MusicRotation, RestartingReplacesTheRunningRotation) {
  AudioWorld w;
  AudioManager& audio = w.Start();
  w.Step(600);
  audio.PlayMusicSequence();
  w.Step(static_cast<int>(kPass));
  const SoundEvents& trace = w.Sounds();
  // One play at the restart and none at the old rotation's times; its fade is gone too.
  EXPECT_EQ(trace.Frames("music", "play"), (std::vector<std::uint64_t>{2, 602}));
  // The old rotation would have faded from frame 1802 to 2101. The new one begins at 601 and fades
  // only from 2402, outside this window.
  EXPECT_TRUE(Between(trace.Of("music", "volume"), 1 + kTrack, 1 + kTrack + kFade).empty());
  // The run ends at frame 3000, so the one stop is the new rotation's, at 601 + 2100 = 2701.
  EXPECT_EQ(trace.Frames("music", "stop").size(), 1u);
}

TEST(MusicRotation, StopAllMusicsEndsItButKillingEveryAnimationLeavesTheTrackPlaying) {
  {
    AudioWorld w;
    AudioManager& audio = w.Start();
    w.Step(600);
    audio.StopAllMusics();
    EXPECT_FALSE(w.MusicChannel().IsPlaying());
    // Two whole passes go by, long enough for a surviving rotation to start a track again.
    w.Step(static_cast<int>(2 * kPass));
    EXPECT_EQ(w.Sounds().Played("music").size(), 1u);
    EXPECT_FALSE(w.MusicChannel().IsPlaying());
  }
  {
    AudioWorld w;
    w.Start();
    w.Step(600);
    // The rotation is itself an animation, so this ends its later steps: no fade, no stop and no
    // next track, while the channel keeps what it was playing.
    engine::AnimationSystem::Of(w.World()).KillAll();
    w.Step(static_cast<int>(kPass));
    EXPECT_TRUE(w.MusicChannel().IsPlaying()) << "the track loops on at the volume it had";
    EXPECT_EQ(w.MusicChannel().Volume(), 1.0f);
    EXPECT_TRUE(w.Sounds().Frames("music", "stop").empty());
  }
}

TEST(MusicRotation, TheFadeNeverBringsBackAMutedChannelAndFadesFromFullOnceUnmuted) {
  AudioWorld w;
  AudioManager& audio = w.Start();
  // The second pass began at frame 2401, so frame 3000 lies 10 s into its track, well before its
  // fade.
  w.Step(3000);  // past the first pass's fade
  audio.SwitchMusicState();
  const std::uint64_t mutedAt = w.Frame();
  w.Step(static_cast<int>(2 * kPass - 600));  // through the second fade and the third pass's start
  const SoundEvents& trace = w.Sounds();
  // Covers both the fades and the volume put back at the start of a pass: while the channel is
  // muted, each of them must write 0.
  for (const nlohmann::json& event : Between(trace.Of("music", "volume"), mutedAt + 1, w.Frame())) {
    EXPECT_EQ(event["volume"], 0.0) << "frame " << event["f"];
  }

  audio.SwitchMusicState();
  const std::uint64_t unmutedAt = w.Frame();
  w.Step(static_cast<int>(kPass));
  // Starts one frame after the unmuting, so that the volume change made by the switch itself is
  // not taken for the fade.
  const auto fade = Between(trace.Of("music", "volume"), unmutedAt + 1, w.Frame());
  ASSERT_FALSE(fade.empty());
  // 1 + 7200 + 1800 + 1 = 9002, the same frame as without any muting: the rotation kept its time
  // while the channel was silent.
  EXPECT_EQ(fade.front()["f"], 1 + 3 * kPass + kTrack + 1) << "the fourth pass fades";
  EXPECT_GT(fade.front()["volume"].get<double>(), 0.9);
  EXPECT_EQ(fade.back()["volume"], 0.0);
}

}  // namespace
}  // namespace gametest
