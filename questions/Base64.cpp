/*
 * Converts between bytes and Base64 text by packing three bytes into a 24-bit group and cutting it
 * into four 6-bit digits, or the reverse. Encode indexes the alphabet directly, while Decode uses
 * a reverse table built from it at compile time, so the two cannot disagree. Decode raises on the
 * first fault and returns no partial result.
 */
#include "questions/Base64.h"

#include <array>

#include "questions/CipherError.h"

namespace questions {
namespace {

constexpr std::string_view alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Digit values stop at 63, so this marker cannot be mistaken for one.
constexpr std::uint8_t invalid = 0xFF;

constexpr std::array<std::uint8_t, 256> MakeReverse() {
  std::array<std::uint8_t, 256> reverse{};
  // "=" stays invalid as well, which is how padding before the end gets rejected.
  reverse.fill(invalid);
  for (std::size_t i = 0; i < alphabet.size(); ++i) {
    reverse[static_cast<unsigned char>(alphabet[i])] = static_cast<std::uint8_t>(i);
  }
  return reverse;
}

constexpr std::array<std::uint8_t, 256> reverse = MakeReverse();

[[noreturn]] void Fail(const char* why) {
  throw CipherError(CipherFailure::Base64, std::string("invalid Base64 text: ") + why);
}

}  // namespace

std::string Base64::Encode(const std::uint8_t* data, std::size_t size) {
  std::string text;
  text.reserve((size + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= size; i += 3) {
    const std::uint32_t group = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
    text += alphabet[(group >> 18) & 63];
    text += alphabet[(group >> 12) & 63];
    text += alphabet[(group >> 6) & 63];
    text += alphabet[group & 63];
  }
  const std::size_t rest = size - i;
  // Eight bits fill two digits, the second topped up with zeros: 0x4D becomes "TQ==".
  if (rest == 1) {
    const std::uint32_t group = data[i] << 16;
    text += alphabet[(group >> 18) & 63];
    text += alphabet[(group >> 12) & 63];
    text += "==";
  } else if (rest == 2) {
    const std::uint32_t group = (data[i] << 16) | (data[i + 1] << 8);
    text += alphabet[(group >> 18) & 63];
    text += alphabet[(group >> 12) & 63];
    text += alphabet[(group >> 6) & 63];
    text += '=';
  }
  return text;
}

Bytes Base64::Decode(std::string_view text) {
  if (text.size() % 4 != 0) Fail("length is not a multiple of four");
  std::size_t padding = 0;
  // The length check above guarantees at least four characters here, so looking one before the
  // last is in bounds.
  if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;

  Bytes bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    const std::size_t digits = last ? 4 - padding : 4;
    std::uint32_t group = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      const char c = text[i + k];
      std::uint8_t value = 0;
      if (k < digits) {
        value = reverse[static_cast<unsigned char>(c)];
        if (value == invalid) Fail("character outside the alphabet");
      } else if (c != '=') {
        Fail("misplaced padding");
      }
      // Padding shifts in zeros, keeping the group 24 bits wide so the byte positions below hold:
      // "TQ==" gives 0x4D0000, of which just 0x4D is kept.
      group = (group << 6) | value;
    }
    bytes.push_back(static_cast<std::uint8_t>(group >> 16));
    if (digits > 2) bytes.push_back(static_cast<std::uint8_t>(group >> 8));
    if (digits > 3) bytes.push_back(static_cast<std::uint8_t>(group));
  }
  return bytes;
}

}  // namespace questions
