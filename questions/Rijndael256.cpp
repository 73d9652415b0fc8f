/*
 * Enciphers and deciphers 32-byte blocks, singly or chained in CBC, with look-up tables worked out
 * at compile time from field arithmetic. The constructor expands the key into 120 round-key words
 * and, for decryption, transforms the middle ones, so an object serves one direction and its block
 * methods refuse the other. The CBC methods walk the buffer in place through the block methods and
 * leave the object unchanged.
 */
#include "questions/Rijndael256.h"

#include <bit>
#include <cstring>
#include <stdexcept>

namespace questions {
namespace {

// Tables: the S-box and its inverse, and the round tables that fold SubBytes and
// MixColumns (or their inverses) into one look-up per byte. A state column is a
// 32-bit word with row 0 in the low byte.

constexpr std::uint8_t Xtime(std::uint8_t x) {
  // Doubles x in Rijndael's field: a bit shifted out of the top is folded back with 0x1B, so 0x80
  // gives 0x1B while 0x40 gives plain 0x80.
  return static_cast<std::uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1B : 0x00));
}

constexpr std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) {
  std::uint8_t product = 0;
  while (b != 0) {
    if (b & 1) product ^= a;
    a = Xtime(a);
    b >>= 1;
  }
  return product;
}

constexpr std::uint32_t Pack(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3) {
  return static_cast<std::uint32_t>(b0) | (static_cast<std::uint32_t>(b1) << 8) |
         (static_cast<std::uint32_t>(b2) << 16) | (static_cast<std::uint32_t>(b3) << 24);
}

struct Tables {
  std::uint8_t sbox[256]{};
  std::uint8_t inverseSbox[256]{};
  std::uint32_t te[4][256]{};
  std::uint32_t td[4][256]{};
};

constexpr Tables MakeTables() {
  Tables t;
  // Multiplicative inverses through powers of the generator 3.
  std::uint8_t power[255]{};
  std::uint8_t logarithm[256]{};
  std::uint8_t x = 1;
  // The powers of 3 reach each nonzero byte once in 255 steps, so both tables fill up except
  // logarithm[0], which stays 0 and is not read below.
  for (int i = 0; i < 255; ++i) {
    power[i] = x;
    logarithm[x] = static_cast<std::uint8_t>(i);
    x = Multiply(x, 3);
  }
  for (int a = 0; a < 256; ++a) {
    // The inverse of 3^n is 3^(255 - n). The modulus matters for a = 1, whose logarithm 0 would
    // otherwise index one past the end of power; zero has no inverse and maps to itself.
    const std::uint8_t inverse = a == 0 ? 0 : power[(255 - logarithm[a]) % 255];
    // The affine step: a = 1 has inverse 1, the rotations combine to 0x1F, and 0x1F ^ 0x63 gives
    // 0x7C.
    const std::uint8_t s = inverse ^ std::rotl(inverse, 1) ^ std::rotl(inverse, 2) ^
                           std::rotl(inverse, 3) ^ std::rotl(inverse, 4) ^ 0x63;
    t.sbox[a] = s;
    t.inverseSbox[s] = static_cast<std::uint8_t>(a);
  }
  for (int a = 0; a < 256; ++a) {
    const std::uint8_t s = t.sbox[a];
    const std::uint8_t y = t.inverseSbox[a];
    const std::uint32_t e = Pack(Multiply(s, 2), s, s, Multiply(s, 3));
    const std::uint32_t d = Pack(Multiply(y, 14), Multiply(y, 9), Multiply(y, 13), Multiply(y, 11));
    for (int k = 0; k < 4; ++k) {
      // Rotating by k bytes turns the MixColumns contribution of row 0 into that of row k, so four
      // look-ups joined by XOR give a whole output column.
      t.te[k][a] = std::rotl(e, 8 * k);
      t.td[k][a] = std::rotl(d, 8 * k);
    }
  }
  return t;
}

constexpr Tables tables = MakeTables();

std::uint32_t Load(const std::uint8_t* p) { return Pack(p[0], p[1], p[2], p[3]); }

void Store(std::uint32_t w, std::uint8_t* p) {
  p[0] = static_cast<std::uint8_t>(w);
  p[1] = static_cast<std::uint8_t>(w >> 8);
  p[2] = static_cast<std::uint8_t>(w >> 16);
  p[3] = static_cast<std::uint8_t>(w >> 24);
}

std::uint8_t Byte(std::uint32_t w, int row) { return static_cast<std::uint8_t>(w >> (8 * row)); }

std::uint32_t SubWord(std::uint32_t w) {
  return Pack(tables.sbox[Byte(w, 0)], tables.sbox[Byte(w, 1)], tables.sbox[Byte(w, 2)],
              tables.sbox[Byte(w, 3)]);
}

// Row offsets of the 256-bit block: row r of output column c comes from column c + shift[r].
constexpr int shift1 = 1;
constexpr int shift2 = 3;
constexpr int shift3 = 4;

}  // namespace

Rijndael256::Rijndael256(std::span<const std::uint8_t, KeySize> key, Direction direction)
    : direction(direction) {
  ExpandKey(key);
  if (direction == Direction::Decrypt) InvertMiddleRoundKeys();
}

void Rijndael256::ExpandKey(std::span<const std::uint8_t, KeySize> key) {
  for (int i = 0; i < Nk; ++i) roundKeys[i] = Load(key.data() + 4 * i);
  std::uint8_t rcon = 1;
  // Fills words 8 to 119. rcon is used at 14 multiples of 8, so it runs past 0x80 and needs the
  // reduction in Xtime: its ninth value is 0x1B.
  for (int i = Nk; i < Nb * (Nr + 1); ++i) {
    std::uint32_t temp = roundKeys[i - 1];
    if (i % Nk == 0) {
      temp = SubWord(std::rotr(temp, 8)) ^ rcon;
      rcon = Xtime(rcon);
    } else if (i % Nk == 4) {
      temp = SubWord(temp);
    }
    roundKeys[i] = roundKeys[i - Nk] ^ temp;
  }
}

// The equivalent inverse cipher wants InvMixColumns applied to rounds 1 .. Nr-1.
void Rijndael256::InvertMiddleRoundKeys() {
  for (int i = Nb; i < Nb * Nr; ++i) {
    const std::uint32_t w = roundKeys[i];
    // td undoes the S-box before it mixes, so going through sbox first cancels that and leaves
    // InvMixColumns alone. The first and last eight words stay as expanded.
    roundKeys[i] = tables.td[0][tables.sbox[Byte(w, 0)]] ^ tables.td[1][tables.sbox[Byte(w, 1)]] ^
                   tables.td[2][tables.sbox[Byte(w, 2)]] ^ tables.td[3][tables.sbox[Byte(w, 3)]];
  }
}

void Rijndael256::EncryptBlock(const std::uint8_t* in, std::uint8_t* out) const {
  if (direction != Direction::Encrypt) throw std::logic_error("Rijndael256: key prepared for decryption");
  std::uint32_t s[Nb];
  std::uint32_t t[Nb];
  // The whole input is loaded into s before the first Store, which is what lets in and out be the
  // same buffer.
  for (int c = 0; c < Nb; ++c) s[c] = Load(in + 4 * c) ^ roundKeys[c];
  for (int round = 1; round < Nr; ++round) {
    const std::uint32_t* rk = roundKeys.data() + round * Nb;
    for (int c = 0; c < Nb; ++c) {
      // An output column draws on four input columns, hence the separate t. Row 2 of column 6, for
      // example, comes from column (6 + 3) % 8 = 1.
      t[c] = tables.te[0][Byte(s[c], 0)] ^ tables.te[1][Byte(s[(c + shift1) % Nb], 1)] ^
             tables.te[2][Byte(s[(c + shift2) % Nb], 2)] ^ tables.te[3][Byte(s[(c + shift3) % Nb], 3)] ^
             rk[c];
    }
    std::memcpy(s, t, sizeof s);
  }
  const std::uint32_t* rk = roundKeys.data() + Nr * Nb;
  for (int c = 0; c < Nb; ++c) {
    // The last round has no MixColumns, so it takes the bare S-box instead of te.
    const std::uint32_t w =
        Pack(tables.sbox[Byte(s[c], 0)], tables.sbox[Byte(s[(c + shift1) % Nb], 1)],
             tables.sbox[Byte(s[(c + shift2) % Nb], 2)], tables.sbox[Byte(s[(c + shift3) % Nb], 3)]);
    Store(w ^ rk[c], out + 4 * c);
  }
}

void Rijndael256::DecryptBlock(const std::uint8_t* in, std::uint8_t* out) const {
  if (direction != Direction::Decrypt) throw std::logic_error("Rijndael256: key prepared for encryption");
  std::uint32_t s[Nb];
  std::uint32_t t[Nb];
  const std::uint32_t* last = roundKeys.data() + Nr * Nb;
  for (int c = 0; c < Nb; ++c) s[c] = Load(in + 4 * c) ^ last[c];
  for (int round = Nr - 1; round > 0; --round) {
    const std::uint32_t* rk = roundKeys.data() + round * Nb;
    for (int c = 0; c < Nb; ++c) {
      // The shifts run the other way, and adding Nb first keeps the index from going negative: row
      // 2 of column 1 comes from column (1 + 8 - 3) % 8 = 6.
      t[c] = tables.td[0][Byte(s[c], 0)] ^ tables.td[1][Byte(s[(c + Nb - shift1) % Nb], 1)] ^
             tables.td[2][Byte(s[(c + Nb - shift2) % Nb], 2)] ^
             tables.td[3][Byte(s[(c + Nb - shift3) % Nb], 3)] ^ rk[c];
    }
    std::memcpy(s, t, sizeof s);
  }
  for (int c = 0; c < Nb; ++c) {
    const std::uint32_t w = Pack(tables.inverseSbox[Byte(s[c], 0)],
                                 tables.inverseSbox[Byte(s[(c + Nb - shift1) % Nb], 1)],
                                 tables.inverseSbox[Byte(s[(c + Nb - shift2) % Nb], 2)],
                                 tables.inverseSbox[Byte(s[(c + Nb - shift3) % Nb], 3)]);
    Store(w ^ roundKeys[c], out + 4 * c);
  }
}

void Rijndael256::EncryptCbc(std::span<std::uint8_t> data,
                             std::span<const std::uint8_t, BlockSize> iv) const {
  // Checked before anything is written, so a buffer of the wrong size is left as it was; an empty
  // one passes and nothing happens.
  if (data.size() % BlockSize != 0) throw std::logic_error("Rijndael256: partial block");
  const std::uint8_t* previous = iv.data();
  for (std::size_t offset = 0; offset < data.size(); offset += BlockSize) {
    std::uint8_t* block = data.data() + offset;
    for (std::size_t i = 0; i < BlockSize; ++i) block[i] ^= previous[i];
    EncryptBlock(block, block);
    previous = block;
  }
}

void Rijndael256::DecryptCbc(std::span<std::uint8_t> data,
                             std::span<const std::uint8_t, BlockSize> iv) const {
  if (data.size() % BlockSize != 0) throw std::logic_error("Rijndael256: partial block");
  std::uint8_t previous[BlockSize];
  std::uint8_t cipher[BlockSize];
  std::memcpy(previous, iv.data(), BlockSize);
  for (std::size_t offset = 0; offset < data.size(); offset += BlockSize) {
    std::uint8_t* block = data.data() + offset;
    // The next block is unmasked with this ciphertext, but DecryptBlock overwrites it in place, so
    // it is copied first.
    std::memcpy(cipher, block, BlockSize);
    DecryptBlock(block, block);
    for (std::size_t i = 0; i < BlockSize; ++i) block[i] ^= previous[i];
    std::memcpy(previous, cipher, BlockSize);
  }
}

}  // namespace questions
