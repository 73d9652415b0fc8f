#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "questions/Bytes.h"
#include "questions/CipherSettings.h"

namespace questions {

// The text cipher. Two independent schemes:
//  - the table scheme (encrypt / decrypt): Rijndael with a 256-bit block and key, CBC,
//    zero padding, fixed IV, Base64. Answer A of every stored question is in this form;
//    it must stay bit for bit what the shipped database was written with.
//  - the value scheme (Encrypt / Decrypt and the typed members): AES-128-CBC, PKCS#7,
//    a fresh secure random IV in front of each ciphertext, Base64.
// An AES object holds the keys it was made with and nothing else that changes: it is
// made once from the deployment settings and handed to whoever enciphers (the builder)
// or deciphers (the question draw), and may be used from any thread. The members that
// take their keys as arguments are static. Texts are UTF-8 std::strings; decoded texts
// have ill-formed bytes replaced by U+FFFD. Every failure raises CipherError. Contents:
//   1. settings  2. table scheme  3. value scheme: bytes, texts  4. single values
class AES {
 public:
  static constexpr int keySize = 16;   // bytes of keyString taken as the value scheme's key
  static constexpr int IvLength = 16;  // IV bytes in front of a value-scheme ciphertext

  // 1. Settings. A cipher with the keys of both schemes. Empty or short keys are kept:
  // every operation that needs one then raises the wrong-length error.
  explicit AES(CipherSettings settings);
  // The keys the cipher was made with.
  const CipherSettings& Settings() const { return settings; }

  // 2. Table scheme.
  // EncryptRJ256 with this cipher's AES_KEY and AES_IV.
  std::string encrypt(std::string_view clearText) const;
  // DecryptRJ256 with this cipher's AES_KEY and AES_IV.
  std::string decrypt(std::string_view encryptText) const;
  // Base64 of the zero-padded CBC ciphertext; pkey and piv must be 32 bytes each.
  static std::string EncryptRJ256(std::string_view pkey, std::string_view piv, std::string_view clearText);
  // The deciphered text with its zero padding kept: it comes back followed by NUL
  // characters up to the next multiple of 32 bytes of its UTF-8 form.
  static std::string DecryptRJ256(std::string_view pkey, std::string_view piv,
                                  std::string_view encryptedText);

  // 3. Value scheme, bytes.
  // A new random 16-byte IV from the secure random source.
  static Bytes GenerateIV();
  // A new random IV followed by the ciphertext of `buffer` under the shared key.
  Bytes Encrypt(const Bytes& buffer) const;
  // Plain bytes of a ciphertext whose first IvLength bytes are its IV.
  Bytes Decrypt(const Bytes& buffer) const;
  // Ciphertext alone (no IV in front) under the shared key and `IV`.
  Bytes EncryptIV(const Bytes& buffer, const Bytes& IV) const;
  // Ciphertext alone under `key` (16, 24 or 32 bytes) and `IV` (16 bytes).
  static Bytes EncryptKeyIV(const Bytes& buffer, const Bytes& key, const Bytes& IV);
  // Plain bytes of an IV-less ciphertext under the shared key and `IV`.
  Bytes DecryptIV(const Bytes& buffer, const Bytes& IV) const;
  // Plain bytes of an IV-less ciphertext under `key` and `IV`.
  static Bytes DecryptKeyIV(const Bytes& buffer, const Bytes& key, const Bytes& IV);

  // 3. Value scheme, texts.
  // Base64 of Encrypt (bytes) of the UTF-8 form.
  std::string Encrypt(std::string_view unencrypted) const;
  // Keeps string literals away from Encrypt(bool).
  std::string Encrypt(const char* unencrypted) const { return Encrypt(std::string_view(unencrypted)); }
  // DecryptString of the Base64 text.
  std::string Decrypt(std::string_view encrypted) const;
  // UTF-8 decoding of Decrypt (bytes) of the Base64-decoded text.
  std::string DecryptString(std::string_view encrypted) const;
  // UTF-8 decoding of Decrypt (bytes).
  std::string DecryptString(const Bytes& encrypted) const;
  // Base64 of EncryptIV (bytes) of the UTF-8 form with IV `vector`.
  std::string EncryptIV(std::string_view unencrypted, const Bytes& vector) const;
  // UTF-8 decoding of DecryptIV (bytes) of the Base64-decoded text with IV `vector`.
  std::string DecryptIV(std::string_view encrypted, const Bytes& vector) const;

  // 4. Single values: Base64 of Encrypt (bytes) of the little-endian byte form. A
  // decrypt reads the value from the first bytes of the plain bytes, ignoring the rest.
  // A character is one UTF-16 code unit: pass char16_t (a plain char is refused).
  std::string Encrypt(bool value) const;
  std::string Encrypt(char16_t value) const;
  std::string Encrypt(char value) const = delete;
  std::string Encrypt(double value) const;
  std::string Encrypt(float value) const;
  std::string Encrypt(std::int32_t value) const;
  std::string Encrypt(std::int64_t value) const;
  std::string Encrypt(std::int16_t value) const;
  std::string Encrypt(std::uint32_t value) const;
  std::string Encrypt(std::uint64_t value) const;
  std::string Encrypt(std::uint16_t value) const;

  bool DecryptBool(std::string_view encrypted) const;
  bool DecryptBool(const Bytes& encrypted) const;
  char16_t DecryptChar(std::string_view encrypted) const;
  char16_t DecryptChar(const Bytes& encrypted) const;
  double DecryptDouble(std::string_view encrypted) const;
  double DecryptDouble(const Bytes& encrypted) const;
  float DecryptFloat(std::string_view encrypted) const;
  float DecryptFloat(const Bytes& encrypted) const;
  std::int32_t DecryptInt(std::string_view encrypted) const;
  std::int32_t DecryptInt(const Bytes& encrypted) const;
  std::int64_t DecryptLong(std::string_view encrypted) const;
  std::int64_t DecryptLong(const Bytes& encrypted) const;
  std::int16_t DecryptShort(std::string_view encrypted) const;
  std::int16_t DecryptShort(const Bytes& encrypted) const;
  std::uint32_t DecryptUInt(std::string_view encrypted) const;
  std::uint32_t DecryptUInt(const Bytes& encrypted) const;
  std::uint64_t DecryptULong(std::string_view encrypted) const;
  std::uint64_t DecryptULong(const Bytes& encrypted) const;
  std::uint16_t DecryptUShort(std::string_view encrypted) const;
  std::uint16_t DecryptUShort(const Bytes& encrypted) const;

 private:
  // The first keySize bytes of keyString; raises when it is shorter.
  Bytes SharedKey() const;
  template <typename Unsigned>
  std::string EncryptBits(Unsigned bits) const;
  template <typename Unsigned>
  Unsigned DecryptBits(const Bytes& encrypted) const;
  template <typename Unsigned>
  Unsigned DecryptBits(std::string_view encrypted) const;

  CipherSettings settings;
};

}  // namespace questions
