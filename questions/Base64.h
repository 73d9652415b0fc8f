#pragma once

#include <string>
#include <string_view>

#include "questions/Bytes.h"

namespace questions {

// Base64 with the standard alphabet, "=" padding and no line breaks.
class Base64 {
 public:
  Base64() = delete;

  static std::string Encode(const std::uint8_t* data, std::size_t size);
  static std::string Encode(const Bytes& bytes) { return Encode(bytes.data(), bytes.size()); }

  // Strict: the length must be a multiple of four, padding only at the end, no
  // characters outside the alphabet (whitespace included). Raises CipherError(Base64).
  static Bytes Decode(std::string_view text);
};

}  // namespace questions
