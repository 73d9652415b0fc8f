/*
 * Tells a sound's format, channels, rate and length from its file. Read picks a reader by the
 * leading bytes: ReadWav walks the chunks itself and derives the length from the data size or a
 * stored frame count, while ReadOggVorbis asks vorbisfile. Both give nothing when the channel
 * count or sample rate is zero, so callers can divide by either.
 */
#include "engine/audio/ClipHeader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <system_error>

// Only the plain file API is used; the header's static callback tables would be unused.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace engine {
namespace {

// WAV encodings whose frames all take `blockAlign` bytes (PCM, IEEE float, A-law,
// mu-law, and the extensible form that wraps them).
constexpr std::array<std::uint16_t, 5> kFixedFrameEncodings{1, 3, 6, 7, 0xFFFE};

// Builds the value by shifts, so the host's byte order and alignment do not matter: bytes 44 AC 00
// 00 give 44100.
std::uint32_t Le32(const unsigned char* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
         static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

std::uint16_t Le16(const unsigned char* bytes) {
  return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
}

// The magic must fit the 8-byte buffer. A file that is missing or too short fails the read and
// counts as no match.
bool StartsWith(const std::filesystem::path& file, const char* magic, std::size_t offset = 0) {
  std::ifstream in(file, std::ios::binary);
  const std::size_t size = std::strlen(magic);
  std::array<char, 8> bytes{};
  in.seekg(static_cast<std::streamoff>(offset));
  if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return false;
  return std::memcmp(bytes.data(), magic, size) == 0;
}

struct WavFormat {
  std::uint16_t encoding = 0;
  std::uint16_t channels = 0;
  std::uint32_t sampleRate = 0;
  std::uint16_t blockAlign = 0;
};

// Walks the RIFF chunks up to "data"; the samples themselves are never read.
std::optional<ClipHeader> ReadWav(const std::filesystem::path& file) {
  std::error_code error;
  const std::uintmax_t fileSize = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  // Skips the RIFF tag, its size and the WAVE tag, which Read has already checked.
  in.seekg(12);
  std::optional<WavFormat> format;
  std::optional<std::uint32_t> factFrames;
  std::array<unsigned char, 8> chunk{};
  while (in.read(reinterpret_cast<char*>(chunk.data()), chunk.size())) {
    const std::uint32_t size = Le32(chunk.data() + 4);
    // Remembered so that the jump to the next chunk does not depend on how much of this body was
    // read.
    const std::uintmax_t bodyAt = static_cast<std::uintmax_t>(in.tellg());
    if (std::memcmp(chunk.data(), "fmt ", 4) == 0 && size >= 16) {
      std::array<unsigned char, 16> body{};
      if (!in.read(reinterpret_cast<char*>(body.data()), body.size())) return std::nullopt;
      format = WavFormat{Le16(body.data()), Le16(body.data() + 2), Le32(body.data() + 4), Le16(body.data() + 12)};
    } else if (std::memcmp(chunk.data(), "fact", 4) == 0 && size >= 4) {
      std::array<unsigned char, 4> body{};
      if (!in.read(reinterpret_cast<char*>(body.data()), body.size())) return std::nullopt;
      factFrames = Le32(body.data());
    } else if (std::memcmp(chunk.data(), "data", 4) == 0) {
      if (!format || format->channels == 0 || format->sampleRate == 0 || format->blockAlign == 0) return std::nullopt;
      // Streamed writers leave the size at 0 or 0xFFFFFFFF; the file's end is the truth.
      const std::uintmax_t available = fileSize > bodyAt ? fileSize - bodyAt : 0;
      // With 1000 bytes left in the file, a stated size of 0 or 5000 becomes 1000, while 600 stays
      // 600.
      const std::uintmax_t bytes = size == 0 || size > available ? available : size;
      double frames = 0.0;
      if (std::find(kFixedFrameEncodings.begin(), kFixedFrameEncodings.end(), format->encoding) !=
          kFixedFrameEncodings.end()) {
        // Integer division drops a partial last frame: 176402 bytes at 4 per frame are 44100
        // frames, one second at 44100 Hz.
        frames = static_cast<double>(bytes / format->blockAlign);
      } else if (factFrames) {
        // Other encodings pack frames in ways the byte count does not reveal, so they need a fact
        // chunk placed before the data.
        frames = static_cast<double>(*factFrames);
      } else {
        return std::nullopt;
      }
      return ClipHeader{ClipHeader::Format::Wav, format->channels, static_cast<int>(format->sampleRate),
                        frames / format->sampleRate};
    }
    // Chunks are padded to an even size.
    in.clear();
    // A 5-byte chunk is stepped over as 6. A jump past the end makes the next read fail, which
    // ends the loop without a header.
    in.seekg(static_cast<std::streamoff>(bodyAt + size + (size & 1u)));
  }
  return std::nullopt;
}

std::optional<ClipHeader> ReadOggVorbis(const std::filesystem::path& file) {
  OggVorbis_File stream;
  if (ov_fopen(file.c_str(), &stream) != 0) return std::nullopt;
  std::optional<ClipHeader> header;
  const vorbis_info* info = ov_info(&stream, -1);
  // The -1 asks for the whole file, chained streams included; an error comes back negative and is
  // turned away by the length test.
  const double length = ov_time_total(&stream, -1);
  if (info && info->channels > 0 && info->rate > 0 && length >= 0.0) {
    header = ClipHeader{ClipHeader::Format::OggVorbis, info->channels, static_cast<int>(info->rate), length};
  }
  // info points into the stream, so its values are copied out before this.
  ov_clear(&stream);
  return header;
}

}  // namespace

std::optional<ClipHeader> ClipHeader::Read(const std::filesystem::path& file) {
  // RIFF wraps other kinds of file too, so the form type at byte 8 must also match.
  if (StartsWith(file, "RIFF") && StartsWith(file, "WAVE", 8)) return ReadWav(file);
  if (StartsWith(file, "OggS")) return ReadOggVorbis(file);
  return std::nullopt;
}

}  // namespace engine
