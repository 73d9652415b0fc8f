#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "questions/Bytes.h"
#include "questions/CipherSettings.h"

namespace questions {

// The text cipher: static operations only. Two independent schemes:
//  - the table scheme (encrypt / decrypt): Rijndael with a 256-bit block and key, CBC,
//    zero padding, fixed IV, Base64. Answer A of every stored question is in this form;
//    it must stay bit for bit what the shipped database was written with.
//  - the value scheme (Encrypt / Decrypt and the typed members): AES-128-CBC, PKCS#7,
//    a fresh secure random IV in front of each ciphertext, Base64.
// Texts are UTF-8 std::strings; decoded texts have ill-formed bytes replaced by U+FFFD.
// Every failure raises CipherError. The value scheme keeps shared state (its IV): main
// thread only. Contents:
//   1. settings  2. table scheme  3. value scheme: bytes, texts  4. single values
class AES {
 public:
  AES() = delete;

  static constexpr int keySize = 16;   // bytes of keyString taken as the value scheme's key
  static constexpr int IvLength = 16;  // IV bytes in front of a value-scheme ciphertext

  // 1. Settings. Installs the keys of both schemes; call before any other member. Until
  // then the keys are empty and every operation raises the wrong-length error.
  static void Configure(const CipherSettings& settings);
  static const CipherSettings& Settings();

  // 2. Table scheme.
  // EncryptRJ256 with the configured AES_KEY and AES_IV.
  static std::string encrypt(std::string_view clearText);
  // DecryptRJ256 with the configured AES_KEY and AES_IV.
  static std::string decrypt(std::string_view encryptText);
  // Base64 of the zero-padded CBC ciphertext; pkey and piv must be 32 bytes each.
  static std::string EncryptRJ256(std::string_view pkey, std::string_view piv, std::string_view clearText);
  // The deciphered text with its zero padding kept: it comes back followed by NUL
  // characters up to the next multiple of 32 bytes of its UTF-8 form.
  static std::string DecryptRJ256(std::string_view pkey, std::string_view piv,
                                  std::string_view encryptedText);

  // 3. Value scheme, bytes.
  // A new random 16-byte IV, which also becomes the shared cipher's IV.
  static Bytes GenerateIV();
  // A new random IV followed by the ciphertext of `buffer` under the shared key.
  static Bytes Encrypt(const Bytes& buffer);
  // Plain bytes of a ciphertext whose first IvLength bytes are its IV.
  static Bytes Decrypt(const Bytes& buffer);
  // Ciphertext alone (no IV in front) under the shared key and `IV`.
  static Bytes EncryptIV(const Bytes& buffer, const Bytes& IV);
  // Ciphertext alone under `key` (16, 24 or 32 bytes) and `IV` (16 bytes).
  static Bytes EncryptKeyIV(const Bytes& buffer, const Bytes& key, const Bytes& IV);
  // Plain bytes of an IV-less ciphertext under the shared key and `IV`.
  static Bytes DecryptIV(const Bytes& buffer, const Bytes& IV);
  // Plain bytes of an IV-less ciphertext under `key` and `IV`.
  static Bytes DecryptKeyIV(const Bytes& buffer, const Bytes& key, const Bytes& IV);

  // 3. Value scheme, texts.
  // Base64 of Encrypt (bytes) of the UTF-8 form.
  static std::string Encrypt(std::string_view unencrypted);
  // Keeps string literals away from Encrypt(bool).
  static std::string Encrypt(const char* unencrypted) { return Encrypt(std::string_view(unencrypted)); }
  // DecryptString of the Base64 text.
  static std::string Decrypt(std::string_view encrypted);
  // UTF-8 decoding of Decrypt (bytes) of the Base64-decoded text.
  static std::string DecryptString(std::string_view encrypted);
  // UTF-8 decoding of Decrypt (bytes).
  static std::string DecryptString(const Bytes& encrypted);
  // Base64 of EncryptIV (bytes) of the UTF-8 form with IV `vector`.
  static std::string EncryptIV(std::string_view unencrypted, const Bytes& vector);
  // UTF-8 decoding of DecryptIV (bytes) of the Base64-decoded text with IV `vector`.
  static std::string DecryptIV(std::string_view encrypted, const Bytes& vector);

  // 4. Single values: Base64 of Encrypt (bytes) of the little-endian byte form. A
  // decrypt reads the value from the first bytes of the plain bytes, ignoring the rest.
  // A character is one UTF-16 code unit: pass char16_t (a plain char is refused).
  static std::string Encrypt(bool value);
  static std::string Encrypt(char16_t value);
  static std::string Encrypt(char value) = delete;
  static std::string Encrypt(double value);
  static std::string Encrypt(float value);
  static std::string Encrypt(std::int32_t value);
  static std::string Encrypt(std::int64_t value);
  static std::string Encrypt(std::int16_t value);
  static std::string Encrypt(std::uint32_t value);
  static std::string Encrypt(std::uint64_t value);
  static std::string Encrypt(std::uint16_t value);

  static bool DecryptBool(std::string_view encrypted);
  static bool DecryptBool(const Bytes& encrypted);
  static char16_t DecryptChar(std::string_view encrypted);
  static char16_t DecryptChar(const Bytes& encrypted);
  static double DecryptDouble(std::string_view encrypted);
  static double DecryptDouble(const Bytes& encrypted);
  static float DecryptFloat(std::string_view encrypted);
  static float DecryptFloat(const Bytes& encrypted);
  static std::int32_t DecryptInt(std::string_view encrypted);
  static std::int32_t DecryptInt(const Bytes& encrypted);
  static std::int64_t DecryptLong(std::string_view encrypted);
  static std::int64_t DecryptLong(const Bytes& encrypted);
  static std::int16_t DecryptShort(std::string_view encrypted);
  static std::int16_t DecryptShort(const Bytes& encrypted);
  static std::uint32_t DecryptUInt(std::string_view encrypted);
  static std::uint32_t DecryptUInt(const Bytes& encrypted);
  static std::uint64_t DecryptULong(std::string_view encrypted);
  static std::uint64_t DecryptULong(const Bytes& encrypted);
  static std::uint16_t DecryptUShort(std::string_view encrypted);
  static std::uint16_t DecryptUShort(const Bytes& encrypted);
};

}  // namespace questions
