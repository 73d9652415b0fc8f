/*
 * Reads the kept identifier or, if there is no usable one, makes a new one and writes it back. The
 * value is set before the write, so a failed write still leaves an identifier to use.
 */
#include "platform/DeviceIdentifier.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <random>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/TextFile.h"

namespace platform {
namespace {

constexpr std::size_t kDigits = 32;

bool IsIdentifier(std::string_view text) {
  return text.size() == kDigits &&
         std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

std::string MakeIdentifier() {
  static constexpr char kHex[] = "0123456789abcdef";
  std::random_device source;
  std::string made;
  while (made.size() < kDigits) {
    const unsigned int bits = source();
    // Takes four bits at a time, lowest first: bits ending in 0xA5 give '5', then 'a'. A draw
    // yields 8 digits, so 32 take four draws.
    for (int shift = 0; shift < 32 && made.size() < kDigits; shift += 4) made += kHex[(bits >> shift) & 0xF];
  }
  return made;
}

}  // namespace

DeviceIdentifier::DeviceIdentifier(const std::filesystem::path& file) {
  if (const std::optional<std::string> kept = engine::TextFile::Read(file)) {
    // Only the first line counts, so the line end written below is not part of the value.
    const std::string_view text = std::string_view(*kept).substr(0, kept->find_first_of("\r\n"));
    if (IsIdentifier(text)) {
      value = std::string(text);
      return;
    }
  }
  value = MakeIdentifier();
  if (const std::optional<std::string> failure = engine::AtomicFile::Write(file, value + "\n")) {
    engine::Log::Warning("the installation's identifier could not be kept: " + *failure);
  }
}

}  // namespace platform
