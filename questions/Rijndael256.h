#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace questions {

// Rijndael with a 256-bit block and a 256-bit key (Nb = 8, Nk = 8, 14 rounds; rows
// 1, 2 and 3 shift by 1, 3 and 4 bytes). This is not AES-256, whose block is 128 bits:
// the question database's answers are enciphered with this block size and no crypto
// library we ship with offers it, so it lives here.
class Rijndael256 {
 public:
  static constexpr std::size_t BlockSize = 32;
  static constexpr std::size_t KeySize = 32;

  // Which way the key schedule is prepared; the other way is refused.
  enum class Direction { Encrypt, Decrypt };

  Rijndael256(std::span<const std::uint8_t, KeySize> key, Direction direction);

  // One block; `in` and `out` may be the same buffer.
  void EncryptBlock(const std::uint8_t* in, std::uint8_t* out) const;
  void DecryptBlock(const std::uint8_t* in, std::uint8_t* out) const;

  // CBC over `data` in place. The size must be a whole number of blocks (the caller pads).
  void EncryptCbc(std::span<std::uint8_t> data, std::span<const std::uint8_t, BlockSize> iv) const;
  void DecryptCbc(std::span<std::uint8_t> data, std::span<const std::uint8_t, BlockSize> iv) const;

 private:
  static constexpr int Nb = 8;
  static constexpr int Nk = 8;
  static constexpr int Nr = 14;

  void ExpandKey(std::span<const std::uint8_t, KeySize> key);
  void InvertMiddleRoundKeys();

  Direction direction;
  std::array<std::uint32_t, Nb * (Nr + 1)> roundKeys{};
};

}  // namespace questions
