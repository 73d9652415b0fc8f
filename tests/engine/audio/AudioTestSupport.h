#pragma once

// Fixtures shared by the audio tests: a scratch resources folder with WAV files
// written on the spot, and a capture of the trace's "sound" events.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Trace.h"
#include "support/TraceCapture.h"

namespace engine::audio_test {

// The committed clips: an Ogg Vorbis tone of 0.8 s (11025 Hz, mono).
inline std::filesystem::path DataFolder() { return std::filesystem::path(__FILE__).parent_path() / "data"; }

// The layout of a WAV file to write.
struct WavShape {
  int sampleRate = 8000;
  int channels = 1;
  int bitsPerSample = 8;
  std::uint32_t frames = 8000;
  // Streamed writers leave the data size at 0; the reader must use the file's end.
  bool unknownDataSize = false;
  // A chunk of odd size before "fmt ", to check the reader skips chunks and their padding.
  bool oddChunkFirst = false;
};

// Writes a silent PCM WAV of `shape` to `file`.
inline void WriteWav(const std::filesystem::path& file, const WavShape& shape) {
  std::filesystem::create_directories(file.parent_path());
  const std::uint32_t blockAlign = static_cast<std::uint32_t>(shape.channels * shape.bitsPerSample / 8);
  const std::uint32_t dataBytes = shape.frames * blockAlign;
  std::string bytes;
  const auto u32 = [&bytes](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(v >> (8 * i) & 0xFF));
  };
  const auto u16 = [&bytes](std::uint32_t v) {
    bytes.push_back(static_cast<char>(v & 0xFF));
    bytes.push_back(static_cast<char>(v >> 8 & 0xFF));
  };
  bytes += "RIFF";
  u32(0);  // patched below
  bytes += "WAVE";
  if (shape.oddChunkFirst) {
    bytes += "LIST";
    u32(3);
    bytes += "abc";
    bytes.push_back('\0');  // pad byte
  }
  bytes += "fmt ";
  u32(16);
  u16(1);  // PCM
  u16(static_cast<std::uint32_t>(shape.channels));
  u32(static_cast<std::uint32_t>(shape.sampleRate));
  u32(static_cast<std::uint32_t>(shape.sampleRate) * blockAlign);
  u16(blockAlign);
  u16(static_cast<std::uint32_t>(shape.bitsPerSample));
  bytes += "data";
  u32(shape.unknownDataSize ? 0 : dataBytes);
  bytes.append(dataBytes, shape.bitsPerSample == 8 ? static_cast<char>(0x80) : '\0');
  const std::uint32_t riffSize = static_cast<std::uint32_t>(bytes.size() - 8);
  for (int i = 0; i < 4; ++i) bytes[4 + static_cast<std::size_t>(i)] = static_cast<char>(riffSize >> (8 * i) & 0xFF);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A mono 8 kHz clip of `seconds` (a whole number of frames).
inline void WriteWavSeconds(const std::filesystem::path& file, double seconds) {
  WriteWav(file, WavShape{.frames = static_cast<std::uint32_t>(seconds * 8000.0 + 0.5)});
}

// A fresh resources folder under the system temporary folder, removed afterwards.
class TempResources {
 public:
  TempResources() {
    std::string pattern = (std::filesystem::temp_directory_path() / "trithuc-audio-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    root = pattern;
  }
  ~TempResources() {
    std::error_code error;
    std::filesystem::remove_all(root, error);
  }
  TempResources(const TempResources&) = delete;
  TempResources& operator=(const TempResources&) = delete;

  const std::filesystem::path& Root() const { return root; }
  // Writes resource `resourcePath` as a WAV of `seconds`.
  void AddWav(std::string_view resourcePath, double seconds) const {
    WriteWavSeconds(root / (std::string(resourcePath) + ".wav"), seconds);
  }

 private:
  std::filesystem::path root;
};

// Opens the trace on a string for its life and reads back the "sound" events.
class SoundTrace {
 public:
  // Every "sound" line written so far, in order, with its stamps.
  std::vector<nlohmann::json> Events() const { return trace.Lines("sound"); }

 private:
  testing_support::TraceCapture trace;
};

}  // namespace engine::audio_test
