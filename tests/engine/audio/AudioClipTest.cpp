/*
 * Follows a sound from its file header up to the cache. ClipHeader reads format, channels, rate
 * and length from the bytes; AudioClip finds the file for a resource path and offers that header's
 * data; AudioClips keeps the clips it loaded. The files are mostly written on the spot into a
 * scratch folder, so the expected lengths follow from the shapes given here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/ClipHeader.h"
#include "support/LogCapture.h"
#include "AudioTestSupport.h"

namespace engine {
namespace {

using audio_test::TempResources;
using audio_test::WavShape;
using testing_support::LogCapture;

TEST(ClipHeader, WavLengthComesFromTheFramesAndTheRate) {
  struct Case {
    const char* name;
    WavShape shape;
    double length;
  };
  // The length is frames divided by rate: 22050 / 44100 = 0.5 and 4000 / 16000 = 0.25. With the
  // data size left at 0, the 2000 bytes up to the file's end must be counted instead. A file
  // without frames still has a valid header, of length 0.
  const Case cases[] = {
      {"one second mono 8-bit", WavShape{.sampleRate = 8000, .frames = 8000}, 1.0},
      {"stereo 16-bit", WavShape{.sampleRate = 44100, .channels = 2, .bitsPerSample = 16, .frames = 22050}, 0.5},
      {"size left at 0 by a streamed writer", WavShape{.sampleRate = 8000, .frames = 2000, .unknownDataSize = true}, 0.25},
      {"an odd-sized chunk before fmt", WavShape{.sampleRate = 16000, .frames = 4000, .oddChunkFirst = true}, 0.25},
      {"no frames", WavShape{.frames = 0}, 0.0},
  };
  TempResources folder;
  for (const Case& c : cases) {
    const auto file = folder.Root() / "clip.wav";
    audio_test::WriteWav(file, c.shape);
    const std::optional<ClipHeader> header = ClipHeader::Read(file);
    // Stops the test here, because the lines below dereference the optional.
    ASSERT_TRUE(header) << c.name;
    EXPECT_EQ(header->format, ClipHeader::Format::Wav) << c.name;
    EXPECT_EQ(header->channels, c.shape.channels) << c.name;
    EXPECT_EQ(header->sampleRate, c.shape.sampleRate) << c.name;
    EXPECT_DOUBLE_EQ(header->length, c.length) << c.name;
  }
}

TEST(ClipHeader, OggVorbisLengthIsReadWithoutADevice) {
  const std::optional<ClipHeader> header = ClipHeader::Read(audio_test::DataFolder() / "tone_800ms.ogg");
  ASSERT_TRUE(header);
  EXPECT_EQ(header->format, ClipHeader::Format::OggVorbis);
  EXPECT_EQ(header->channels, 1);
  EXPECT_EQ(header->sampleRate, 11025);
  EXPECT_DOUBLE_EQ(header->length, 0.8);
}

TEST(ClipHeader, RejectsWhatIsNotASound) {
  TempResources folder;
  const auto write = [&](const char* name, const std::string& bytes) {
    std::ofstream(folder.Root() / name, std::ios::binary) << bytes;
    return folder.Root() / name;
  };
  EXPECT_FALSE(ClipHeader::Read(write("text.wav", "hello, not a sound")));
  // The length 12 is given because the bytes contain zeros, which would otherwise end the string
  // early. It makes a well-formed RIFF header whose size of 4 covers just "WAVE", with no chunk
  // behind it.
  EXPECT_FALSE(ClipHeader::Read(write("no_data.wav", std::string("RIFF\x04\0\0\0WAVE", 12))));
  EXPECT_FALSE(ClipHeader::Read(write("bad_page.ogg", "OggS but then nothing of a Vorbis stream")));
  EXPECT_FALSE(ClipHeader::Read(write("empty.ogg", "")));
  EXPECT_FALSE(ClipHeader::Read(folder.Root() / "absent.wav"));
  // A WAV whose "fmt " says zero channels cannot be timed.
  audio_test::WriteWav(folder.Root() / "zero.wav", WavShape{.channels = 0, .bitsPerSample = 8});
  EXPECT_FALSE(ClipHeader::Read(folder.Root() / "zero.wav"));
}

TEST(AudioClip, LoadsByResourcePathPreferringOgg) {
  TempResources folder;
  folder.AddWav("Audios/sound_click", 0.5);
  // Copying needs the Audios folder to exist; the AddWav call above has created it.
  std::filesystem::copy_file(audio_test::DataFolder() / "tone_800ms.ogg", folder.Root() / "Audios/tone.ogg");
  folder.AddWav("Audios/tone", 2.0);

  const SharedClip wav = AudioClip::Load(folder.Root(), "Audios/sound_click");
  ASSERT_TRUE(wav);
  EXPECT_EQ(wav->ResourcePath(), "Audios/sound_click");
  EXPECT_EQ(wav->File(), folder.Root() / "Audios/sound_click.wav");
  EXPECT_DOUBLE_EQ(wav->Length(), 0.5);

  const SharedClip ogg = AudioClip::Load(folder.Root(), "Audios/tone");
  ASSERT_TRUE(ogg);
  EXPECT_EQ(ogg->Format(), ClipHeader::Format::OggVorbis);
  // The two "tone" files differ in length, 0.8 s against 2.0 s, so the length also shows which one
  // was read.
  EXPECT_DOUBLE_EQ(ogg->Length(), 0.8);
}

TEST(AudioClip, MissingIsNoneQuietlyAndUnreadableIsNoneWithAWarning) {
  TempResources folder;
  std::filesystem::create_directories(folder.Root() / "Audios");
  std::ofstream(folder.Root() / "Audios/broken.ogg") << "not a sound";
  LogCapture log;
  EXPECT_FALSE(AudioClip::Load(folder.Root(), "Audios/nothing_here"));
  EXPECT_FALSE(AudioClip::Load(folder.Root(), "../outside"));
  // Counted before the broken file is loaded, so the zero covers just the absent resource and the
  // path that leads out of the root.
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  EXPECT_FALSE(AudioClip::Load(folder.Root(), "Audios/broken"));
  EXPECT_EQ(log.Count(LogLevel::Warning, "Audios/broken"), 1);
}

TEST(AudioClips, KeepsWhatItLoadedAndLooksAgainAfterAMiss) {
  TempResources folder;
  folder.AddWav("Audios/a", 1.0);
  AudioClips clips(folder.Root());

  const SharedClip first = clips.Load("Audios/a");
  ASSERT_TRUE(first);
  // Compares the pointers: the second load must hand out the same clip, not an equal one.
  EXPECT_EQ(clips.Load("Audios/a"), first);

  // A miss must not be remembered, or the file added next would stay unseen. It does not count as
  // an entry either: the count below is 2, for "a" and "b".
  EXPECT_FALSE(clips.Load("Audios/b"));
  folder.AddWav("Audios/b", 0.25);
  const SharedClip late = clips.Load("Audios/b");
  ASSERT_TRUE(late);
  EXPECT_DOUBLE_EQ(late->Length(), 0.25);
  EXPECT_EQ(clips.Count(), 2u);

  clips.Clear();
  EXPECT_EQ(clips.Count(), 0u);
  // The test still holds the first clip, so a new one cannot reuse its address and a different
  // pointer proves a fresh load.
  EXPECT_NE(clips.Load("Audios/a"), first);
  EXPECT_DOUBLE_EQ(first->Length(), 1.0);  // a held clip outlives the cache's copy
}

}  // namespace
}  // namespace engine
