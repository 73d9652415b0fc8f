/*
 * Drives the audio manager in a world with a silent back end and checks its two switches, its
 * answer to advertisements and its choice of clips. A test prepares the store or leaves clips out
 * before Start(), then calls the manager and steps frames. Switches and stops act inside the call,
 * while a requested sound waits in a queue for the next step. Results are read from the mute
 * flags, the channels, the store file on disk and the trace of started clips. Each AudioWorld
 * resets the manager's singleton at both ends, so the tests share no manager.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "AudioTestSupport.h"
#include "kit/core/SListenerManager.h"

namespace gametest {
namespace {

using Pelikit::SListenerManager;
using Pelikit::SListenType;

// The tests write and read the store under these literal keys, so they fail if the manager starts
// to use others and no longer finds stored switches.
constexpr const char* kSoundKey = "PLAY_PREF_SOUND";
constexpr const char* kMusicKey = "PLAY_PREF_MUSIC";

// Switches --------------------------------------------------------------------------

TEST(AudioSwitches, AFirstStartStoresBothSwitchesAtOnceAndPlaysAtFullVolume) {
  AudioWorld w;
  AudioManager& audio = w.Start();
  // Saved by the start itself, not by the end of a frame.
  EXPECT_EQ(w.OnDisk(kSoundKey), 1.0f);
  // OnDisk() reads the file anew and gives -1 for an absent key, so a 1 can come from nothing but
  // a completed save.
  EXPECT_EQ(w.OnDisk(kMusicKey), 1.0f);

  audio.PlaySound(SoundGame::Sound_Button, 0);
  w.Step(2);
  EXPECT_FALSE(audio.IsMuted());
  EXPECT_EQ(w.SoundChannel().Volume(), 1.0f);
  EXPECT_EQ(w.MusicChannel().Volume(), 1.0f);
  EXPECT_TRUE(w.SoundChannel().IsPlaying());
  EXPECT_TRUE(w.MusicChannel().IsPlaying());
  EXPECT_EQ(w.Sounds().Played("sound"), (std::vector<std::string>{"Audios/sound_clickbutton"}));
  ASSERT_EQ(w.Sounds().Played("music").size(), 1u);
  // A volume event would mean that the start touched a channel already at full volume.
  EXPECT_TRUE(w.Sounds().Of("sound", "volume").empty());
  EXPECT_TRUE(w.Sounds().Of("music", "volume").empty());
}

struct StoredSwitches {
  const char* name;
  // Runs after the world is built and before Start(), because the manager takes over the stored
  // switches as it starts.
  std::function<void(engine::PreferenceStore&)> store;
  // The expected volumes are also the expected stored values: 1 is on, 0 is muted.
  float soundVolume;
  float musicVolume;
  // GoogleTest finds this by name and prints the row's name instead of its raw bytes.
  friend void PrintTo(const StoredSwitches& c, std::ostream* os) { *os << c.name; }
};

class AudioStoredSwitches : public ::testing::TestWithParam<StoredSwitches> {};

TEST_P(AudioStoredSwitches, TheChannelsStartAtTheStoredSwitches) {
  AudioWorld w;
  GetParam().store(w.Preferences());
  AudioManager& audio = w.Start();
  w.Step(2);
  EXPECT_EQ(w.SoundChannel().Volume(), GetParam().soundVolume);
  EXPECT_EQ(w.MusicChannel().Volume(), GetParam().musicVolume);
  EXPECT_EQ(audio.IsSoundMuted(), GetParam().soundVolume == 0.0f);
  EXPECT_EQ(audio.IsMusicMuted(), GetParam().musicVolume == 0.0f);
  // Read as a float even where the row stored an integer; in the last row the stored 0 for music
  // has become 1.
  EXPECT_EQ(w.OnDisk(kSoundKey), GetParam().soundVolume);
  EXPECT_EQ(w.OnDisk(kMusicKey), GetParam().musicVolume);
  // The rotation runs either way; a muted channel plays at volume 0.
  EXPECT_EQ(w.Sounds().Played("music").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioStoredSwitches,
                         ::testing::Values(
                             // The data manager's first start stores integers; they read as the same numbers.
                             StoredSwitches{"IntegersOfTheDataManager",
                                            [](engine::PreferenceStore& p) {
                                              p.SetInt(kSoundKey, 1);
                                              p.SetInt(kMusicKey, 0);
                                              p.Save();
                                            },
                                            1.0f, 0.0f},
                             StoredSwitches{"SoundOffAsAFloat",
                                            [](engine::PreferenceStore& p) {
                                              p.SetFloat(kSoundKey, 0.0f);
                                              p.SetFloat(kMusicKey, 1.0f);
                                              p.Save();
                                            },
                                            0.0f, 1.0f},
                             // Without the sound switch the start counts as a first one: both are stored on.
                             StoredSwitches{"NoSoundSwitch",
                                            [](engine::PreferenceStore& p) {
                                              p.SetFloat(kMusicKey, 0.0f);
                                              p.Save();
                                            },
                                            1.0f, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ChannelSwitch {
  const char* name;
  const char* key;
  const char* otherKey;
  // Member pointers let one test body drive either channel; `otherKey` is the switch that has to
  // stay as it was.
  void (AudioManager::*flip)();
  bool (AudioManager::*isMuted)() const;
  engine::SoundPlayer* (AudioManager::*channel)() const;
  friend void PrintTo(const ChannelSwitch& c, std::ostream* os) { *os << c.name; }
};

class AudioChannelSwitch : public ::testing::TestWithParam<ChannelSwitch> {};

TEST_P(AudioChannelSwitch, SwitchingTwiceLeavesTheStoredSwitchAsItWas) {
  const ChannelSwitch& c = GetParam();
  AudioWorld w;
  AudioManager& audio = w.Start();
  w.Step();

  (audio.*c.flip)();
  // No step comes between the flip and these checks: flag, volume and file all change inside the
  // call.
  EXPECT_TRUE((audio.*c.isMuted)());
  EXPECT_EQ((audio.*c.channel)()->Volume(), 0.0f);
  EXPECT_EQ(w.OnDisk(c.key), 0.0f) << "saved at once";
  EXPECT_EQ(w.OnDisk(c.otherKey), 1.0f);
  EXPECT_TRUE(w.Preferences().HasKey(c.key));

  (audio.*c.flip)();
  EXPECT_FALSE((audio.*c.isMuted)());
  EXPECT_EQ((audio.*c.channel)()->Volume(), 1.0f);
  EXPECT_EQ(w.OnDisk(c.key), 1.0f);
  EXPECT_EQ(w.OnDisk(c.otherKey), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Channels, AudioChannelSwitch,
                         ::testing::Values(ChannelSwitch{"Sound", kSoundKey, kMusicKey, &AudioManager::SwitchSoundState,
                                                         &AudioManager::IsSoundMuted, &AudioManager::SoundAudioSource},
                                           ChannelSwitch{"Music", kMusicKey, kSoundKey, &AudioManager::SwitchMusicState,
                                                         &AudioManager::IsMusicMuted,
                                                         &AudioManager::MusicdAudioSource}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AudioSwitches, SwitchStateUnmutesBothWhenEitherIsMutedAndOnlySavingCallsStore) {
  AudioWorld w;
  AudioManager& audio = w.Start();
  w.Step();

  // With neither muted, both go off; with one or both muted, both come on. The test goes on/on,
  // off/off, on/on, then sound on with music muted, then on/on.
  audio.SwitchState();
  EXPECT_TRUE(audio.IsSoundMuted());
  EXPECT_TRUE(audio.IsMusicMuted());
  EXPECT_EQ(w.OnDisk(kSoundKey), 0.0f);
  EXPECT_EQ(w.OnDisk(kMusicKey), 0.0f);

  audio.SwitchState();
  EXPECT_FALSE(audio.IsMuted());
  EXPECT_EQ(w.OnDisk(kSoundKey), 1.0f);
  EXPECT_EQ(w.OnDisk(kMusicKey), 1.0f);

  // The false leaves the store alone; the step gives a save at the end of the frame its chance to
  // show.
  audio.MuteMusic(false);
  w.Step();
  EXPECT_TRUE(audio.IsMuted());
  EXPECT_EQ(w.Preferences().GetFloat(kMusicKey), 1.0f) << "an unsaved mute stores nothing";
  EXPECT_EQ(w.OnDisk(kMusicKey), 1.0f);

  // Flipping each channel by itself would mute the sound here.
  audio.SwitchState();
  EXPECT_FALSE(audio.IsSoundMuted());
  EXPECT_FALSE(audio.IsMusicMuted());
}

// Advertisements ----------------------------------------------------------------------

struct AdEvents {
  const char* name;
  SListenType show;
  SListenType close;
  friend void PrintTo(const AdEvents& c, std::ostream* os) { *os << c.name; }
};

// Show and close come in pairs, one pair for each kind of advertisement, under the same test.
class AudioAdvertisement : public ::testing::TestWithParam<AdEvents> {};

TEST_P(AudioAdvertisement, AnAdvertisementMutesBothAndItsCloseRestoresTheStoredSwitches) {
  AudioWorld w;
  AudioManager& audio = w.Start();
  w.Step();  // the listeners register when the manager starts
  // Music goes off before the advertisement, so that its close has one stored 1 and one stored 0
  // to restore; unmuting both blindly would fail.
  audio.SwitchMusicState();
  SListenerManager& bus = *SListenerManager::Instance();

  // The broadcast calls the manager before it returns, so no step is needed here.
  bus.Broadcast(GetParam().show);
  EXPECT_TRUE(audio.IsSoundMuted());
  EXPECT_TRUE(audio.IsMusicMuted());
  EXPECT_EQ(w.Preferences().GetFloat(kSoundKey), 1.0f) << "the store is not touched";
  EXPECT_EQ(w.OnDisk(kSoundKey), 1.0f);

  bus.Broadcast(GetParam().close);
  EXPECT_FALSE(audio.IsSoundMuted());
  EXPECT_TRUE(audio.IsMusicMuted()) << "the music switch stays off";
  EXPECT_EQ(w.SoundChannel().Volume(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, AudioAdvertisement,
                         ::testing::Values(AdEvents{"Interstitial", SListenType::ADS_INTERSITITIAL_SHOW,
                                                    SListenType::ADS_INTERSITITIAL_CLOSE},
                                           AdEvents{"RewardedVideo", SListenType::ADS_VIDEO_SHOWING,
                                                    SListenType::ADS_VIDEO_CLOSED}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AudioAdvertisementListeners, TheManagerUnregistersWhenItIsDestroyed) {
  AudioWorld w;
  AudioManager& audio = w.Start();
  w.Step();
  SListenerManager& bus = *SListenerManager::Instance();
  const std::vector<SListenType> types = {SListenType::ADS_INTERSITITIAL_SHOW, SListenType::ADS_INTERSITITIAL_CLOSE,
                                          SListenType::ADS_VIDEO_SHOWING, SListenType::ADS_VIDEO_CLOSED};
  // One callback for each type: a second registration would show as 2.
  for (SListenType type : types) {
    ASSERT_NE(bus.Group(type), nullptr);
    EXPECT_EQ(bus.Group(type)->Actions().size(), 1u);
  }
  w.World().Destroy(&audio.GetGameObject());
  // The callbacks are looked at after a further frame; the groups themselves remain, empty.
  w.Step();
  for (SListenType type : types) EXPECT_TRUE(bus.Group(type)->Actions().empty());
}

// Playing -------------------------------------------------------------------------------

struct IndexedSound {
  const char* name;
  SoundGame sound;
  std::int32_t index;
  const char* clip;
  friend void PrintTo(const IndexedSound& c, std::ostream* os) { *os << c.name; }
};

class AudioPlaysTheVersion : public ::testing::TestWithParam<IndexedSound> {};

TEST_P(AudioPlaysTheVersion, TheIndexPicksTheVersion) {
  AudioWorld w;
  AudioManager& audio = w.Start();
  w.Step(2);
  audio.PlaySound(GetParam().sound, GetParam().index);
  // PlaySound() puts the request in a queue, which the next step drains.
  EXPECT_TRUE(w.Sounds().Played("sound").empty()) << "never inside the call";
  w.Step();
  EXPECT_EQ(w.Sounds().Played("sound"), (std::vector<std::string>{GetParam().clip}));
}

// Indexes count from 0 within one sound: 3 is the letter d and 14 is question 15. A sound with a
// single clip plays it even for index 7.
INSTANTIATE_TEST_SUITE_P(
    Entries, AudioPlaysTheVersion,
    ::testing::Values(IndexedSound{"ChosenA", SoundGame::Sound_EndAnwser, 0, "Audios/sound_endanswer_a"},
                      IndexedSound{"ChosenD", SoundGame::Sound_EndAnwser, 3, "Audios/sound_endanswer_d"},
                      IndexedSound{"WrongB", SoundGame::Sound_LoseAnwser, 1, "Audios/sound_loseanswer_b"},
                      IndexedSound{"RightC", SoundGame::Sound_TrueAnwser, 2, "Audios/sound_trueanswer_c"},
                      IndexedSound{"Question1", SoundGame::Sound_Ques, 0, "Audios/sound_ques1"},
                      IndexedSound{"Question15", SoundGame::Sound_Ques, 14, "Audios/sound_ques15"},
                      IndexedSound{"AdvisorD", SoundGame::Sound_TuVan_DapAn, 3, "Audios/sound_tuvan_dapand"},
                      IndexedSound{"RewardInItsOwnFolder", SoundGame::Sound_GetReward, 0, "Audio/sound_getreward"},
                      IndexedSound{"SingleClipIgnoresTheIndex", SoundGame::Sound_Button, 7,
                                   "Audios/sound_clickbutton"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AudioPlaying, GiveAnswerDrawsAnyOfItsThreeVersionsWhateverTheIndex) {
  AudioWorld w;
  AudioManager& audio = w.Start();
  w.Step(2);
  // All 61 requests wait for the same drain and none is merged or dropped. With even odds, 60
  // draws miss one of the three versions about once in twelve billion runs (3 x (2/3)^60).
  for (int i = 0; i < 60; ++i) audio.PlaySound(SoundGame::Sound_GiveAnswer, 2);
  audio.PlaySound(SoundGame::Sound_GiveAnswer, 99);
  w.Step();
  const std::vector<std::string> played = w.Sounds().Played("sound");
  EXPECT_EQ(played.size(), 61u);
  EXPECT_EQ(
      std::set<std::string>(played.begin(), played.end()),
      (std::set<std::string>{"Audios/sound_giveanswer_1", "Audios/sound_giveanswer_2", "Audios/sound_giveanswer_3"}));
}

struct NoClip {
  const char* name;
  SoundGame sound;
  std::int32_t index;
  friend void PrintTo(const NoClip& c, std::ostream* os) { *os << c.name; }
};

class AudioWithoutAClip : public ::testing::TestWithParam<NoClip> {};

TEST_P(AudioWithoutAClip, NothingPlaysAndTheCatalogueIsLoadedAgain) {
  // The file of this clip is absent at the first load and written later, so its place can fill up
  // through nothing but another load of the catalogue.
  AudioWorld w({.missing = {"Audios/sound_rule"}});
  AudioManager& audio = w.Start();
  w.Step(2);
  ASSERT_EQ(audio.Clips(SoundGame::Sound_Rule).size(), 1u);
  ASSERT_EQ(audio.Clips(SoundGame::Sound_Rule)[0], nullptr);
  w.AddClip("Audios/sound_rule");

  audio.PlaySound(GetParam().sound, GetParam().index);
  w.Step(2);
  // The request that set off the reload stays silent, even in the row asking for the missing clip,
  // whose file exists by then.
  EXPECT_TRUE(w.Sounds().Played("sound").empty());
  EXPECT_NE(audio.Clips(SoundGame::Sound_Rule)[0], nullptr) << "the catalogue was loaded again";
}

// Two of the indexes lie just past the end: 4 follows d at 3, and 15 follows question 15 at 14.
INSTANTIATE_TEST_SUITE_P(Requests, AudioWithoutAClip,
                         ::testing::Values(NoClip{"IndexPastTheLetters", SoundGame::Sound_EndAnwser, 4},
                                           NoClip{"NegativeIndex", SoundGame::Sound_TrueAnwser, -1},
                                           NoClip{"QuestionSixteen", SoundGame::Sound_Ques, 15},
                                           NoClip{"UnboxRewardHasNoClip", SoundGame::Sound_Unbox_Reward, 0},
                                           NoClip{"NoSuchEntry", static_cast<SoundGame>(kSoundGameCount), 0},
                                           NoClip{"TheMissingClipItself", SoundGame::Sound_Rule, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AudioPlaying, AMissingVersionLeavesAnEmptyPlaceAndTheOthersKeepTheirIndex) {
  AudioWorld w({.missing = {"Audios/sound_endanswer_b"}});
  AudioManager& audio = w.Start();
  w.Step(2);
  const auto places = audio.Clips(SoundGame::Sound_EndAnwser);
  ASSERT_EQ(places.size(), 4u);
  EXPECT_EQ(places[1], nullptr);
  // The list does not close up: index 2 is still c, where a list without b would give d. Index 1
  // is asked for last and adds nothing.
  audio.PlaySound(SoundGame::Sound_EndAnwser, 2);
  audio.PlaySound(SoundGame::Sound_EndAnwser, 1);
  w.Step();
  EXPECT_EQ(w.Sounds().Played("sound"), (std::vector<std::string>{"Audios/sound_endanswer_c"}));
}

TEST(AudioPlaying, AStopInTheSameStepAsTheRequestDoesNotCutIt) {
  AudioWorld w;
  AudioManager& audio = w.Start();
  w.Step(2);
  audio.PlaySound(SoundGame::Sound_Button, 0);
  // The stop acts at once but does not empty the queue, so the request starts at the next drain.
  // The trace therefore holds the stop first and the play second.
  audio.StopAllSounds();
  EXPECT_FALSE(w.SoundChannel().IsPlaying());
  w.Step();
  EXPECT_TRUE(w.SoundChannel().IsPlaying());
  const auto events = w.Sounds().Of("sound");
  // Ends the test before the two elements are indexed.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["action"], "stop");
  EXPECT_EQ(events[1]["action"], "play");

  audio.StopAllSounds();
  EXPECT_FALSE(w.SoundChannel().IsPlaying()) << "a stop after the drain cuts it";
}

TEST(AudioPlaying, RequestsFromAnotherThreadPlayAtTheNextDrain) {
  AudioWorld w;
  AudioManager& audio = w.Start();
  w.Step(2);
  std::thread worker([&audio] {
    audio.PlaySound(SoundGame::Sound_Win, 0);
    audio.PlaySound(SoundGame::Sound_GiveAnswer, 0);
  });
  // Joined before the step, so both requests are in the queue and their order is fixed.
  worker.join();
  EXPECT_TRUE(w.Sounds().Played("sound").empty());
  w.Step();
  const std::vector<std::string> played = w.Sounds().Played("sound");
  ASSERT_EQ(played.size(), 2u);
  EXPECT_EQ(played[0], "Audios/sound_win");
  // rfind with position 0 tests for a prefix; the ending is left open because the version is
  // drawn.
  EXPECT_EQ(played[1].rfind("Audios/sound_giveanswer_", 0), 0u);
}

TEST(AudioPlaying, PausingHoldsTheChannelsAndResumingGoesOn) {
  // 180 frames at 1/60 s are 3 s, against a sound of 2 s. Had its time run on while paused, the
  // resume would find it finished.
  AudioWorld w({.clipSeconds = 2.0});
  AudioManager& audio = w.Start();
  w.Step(2);
  audio.PlaySound(SoundGame::Sound_Menu, 0);
  w.Step();
  ASSERT_TRUE(w.SoundChannel().IsPlaying());
  ASSERT_TRUE(w.MusicChannel().IsPlaying());

  audio.PauseAll(true);
  w.Step(180);  // longer than the sound: a held sound does not run out
  EXPECT_FALSE(w.SoundChannel().IsPlaying());
  EXPECT_FALSE(w.MusicChannel().IsPlaying());
  // One channel is resumed at a time, which shows that PauseAll() can be undone for each
  // separately.
  audio.PauseMusic(false);
  EXPECT_TRUE(w.MusicChannel().IsPlaying());
  EXPECT_FALSE(w.SoundChannel().IsPlaying());
  audio.PauseSounds(false);
  EXPECT_TRUE(w.SoundChannel().IsPlaying());

  // The stop takes effect in the call, with both channels running again.
  audio.StopAll();
  EXPECT_FALSE(w.SoundChannel().IsPlaying());
  EXPECT_FALSE(w.MusicChannel().IsPlaying());
}

}  // namespace
}  // namespace gametest
