/*
 * Enciphers texts, bytes and single numbers under two schemes that share no cipher code. The table
 * scheme pads with zeros and runs Rijndael256 under a fixed key and IV. In the value scheme, typed
 * and text members reduce their input to bytes, go through the byte members and end in RunCbc,
 * which checks lengths and drives OpenSSL. Deciphering takes the same path backwards, with Base64
 * outermost and the UTF-8 or number conversion last. RunCbc makes its own OpenSSL context per
 * call, so concurrent calls share just the unchanging settings.
 */
#include "questions/AES.h"

#include <bit>
#include <memory>
#include <span>
#include <utility>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "questions/Base64.h"
#include "questions/CipherError.h"
#include "questions/Rijndael256.h"
#include "questions/Utf8.h"

namespace questions {
namespace {

Bytes ToBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

// The view borrows the vector's memory. Passing a temporary works in this file because it lives
// until the end of the full expression, by which time Utf8::Decode has returned its own string.
std::string_view AsText(const Bytes& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// ---- table scheme ------------------------------------------------------------------

std::span<const std::uint8_t, Rijndael256::KeySize> TableBytes(std::string_view text,
                                                             CipherFailure failure,
                                                             const char* what) {
  // The length must be exact, because the fixed-size span built below has undefined behaviour for
  // any other. The caller picks the failure code, so one check serves both key and IV. The span
  // borrows the text's memory and must not outlive it.
  if (text.size() != Rijndael256::KeySize) {
    throw CipherError(failure, std::string(what) + " must be 32 bytes, got " + std::to_string(text.size()));
  }
  return std::span<const std::uint8_t, Rijndael256::KeySize>(
      reinterpret_cast<const std::uint8_t*>(text.data()), Rijndael256::KeySize);
}

// ---- value scheme ------------------------------------------------------------------

struct ContextDeleter {
  // Freeing the context also wipes the key schedule OpenSSL keeps in it.
  void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

// The key length alone selects the AES variant. The returned descriptors belong to OpenSSL and are
// not freed.
const EVP_CIPHER* CbcFor(std::size_t keyLength) {
  switch (keyLength) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default:
      throw CipherError(CipherFailure::KeyLength,
                        "AES key must be 16, 24 or 32 bytes, got " + std::to_string(keyLength));
  }
}

enum class Way { Encrypt, Decrypt };

// AES-CBC with PKCS#7 over `input`; the context is released on every path.
Bytes RunCbc(Way way, const std::uint8_t* input, std::size_t size, const Bytes& key,
             const std::uint8_t* iv, std::size_t ivSize) {
  // Looked up first, so when key and IV are both of a wrong length the key is the one reported.
  const EVP_CIPHER* cipher = CbcFor(key.size());
  if (ivSize != static_cast<std::size_t>(AES::IvLength)) {
    throw CipherError(CipherFailure::IvLength, "AES IV must be 16 bytes, got " + std::to_string(ivSize));
  }
  // Checked ahead of OpenSSL, whose final step would fail on a partial block too and be reported
  // as bad padding. PKCS#7 output is never empty, so zero bytes are refused as well. Encryption
  // takes any size: an empty input becomes one 16-byte block of padding.
  if (way == Way::Decrypt && (size == 0 || size % 16 != 0)) {
    throw CipherError(CipherFailure::CipherLength,
                      "AES ciphertext must be a positive multiple of 16 bytes, got " + std::to_string(size));
  }
  Context context(EVP_CIPHER_CTX_new());
  const int encrypting = way == Way::Encrypt ? 1 : 0;
  if (!context || EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), iv, encrypting) != 1) {
    throw CipherError(CipherFailure::Library, "AES cipher could not be set up");
  }
  // One spare block leaves room for the padding: 20 bytes encrypt to 32, and 16 bytes also to 32,
  // since a full block gains a whole block of padding.
  Bytes output(size + 16);
  int written = 0;
  if (EVP_CipherUpdate(context.get(), output.data(), &written, input, static_cast<int>(size)) != 1) {
    throw CipherError(CipherFailure::Library, "AES cipher failed");
  }
  int finalWritten = 0;
  // Writes the last block after what the update produced. When decrypting, this is where padding
  // is checked, so a wrong key usually shows up here. It can also pass by chance and yield
  // garbage, so success does not prove that the key was right.
  if (EVP_CipherFinal_ex(context.get(), output.data() + written, &finalWritten) != 1) {
    if (way == Way::Decrypt) throw CipherError(CipherFailure::Padding, "AES ciphertext has bad PKCS#7 padding");
    throw CipherError(CipherFailure::Library, "AES cipher failed");
  }
  // Drops the unused tail; after decryption this also removes the padding, so 32 cipher bytes
  // holding a 20-byte text shrink to 20.
  output.resize(static_cast<std::size_t>(written + finalWritten));
  return output;
}

Bytes RandomIv() {
  Bytes iv(AES::IvLength);
  // A failure must raise, or the zero-filled vector would go out as the IV.
  if (RAND_bytes(iv.data(), static_cast<int>(iv.size())) != 1) {
    throw CipherError(CipherFailure::Library, "secure random source failed");
  }
  return iv;
}

// ---- single values -----------------------------------------------------------------

template <typename Unsigned>
Bytes LittleEndian(Unsigned bits) {
  // The type's width fixes the byte count and shifting fixes the order, whatever the machine's
  // own: a 16-bit 0x0102 becomes 02 01.
  Bytes bytes(sizeof(Unsigned));
  for (std::size_t i = 0; i < sizeof(Unsigned); ++i) bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
  return bytes;
}

template <typename Unsigned>
Unsigned ReadLittleEndian(const Bytes& plain) {
  // Longer input is accepted and its tail ignored; shorter input would be read past its end.
  if (plain.size() < sizeof(Unsigned)) {
    throw CipherError(CipherFailure::ValueWidth, "deciphered value holds " + std::to_string(plain.size()) +
                                                     " bytes, needs " + std::to_string(sizeof(Unsigned)));
  }
  Unsigned bits = 0;
  // Widened before the shift, because shifting a promoted int by 32 or more would be undefined for
  // 64-bit values.
  for (std::size_t i = 0; i < sizeof(Unsigned); ++i) bits |= static_cast<Unsigned>(plain[i]) << (8 * i);
  return bits;
}

}  // namespace

// ---- 1. settings -------------------------------------------------------------------

AES::AES(CipherSettings settings) : settings(std::move(settings)) {}

Bytes AES::SharedKey() const {
  const std::string& keyString = settings.keyString;
  if (keyString.size() < static_cast<std::size_t>(keySize)) {
    throw CipherError(CipherFailure::KeyLength, "keyString must hold at least 16 bytes");
  }
  // Bytes past the sixteenth have no effect: two keyStrings that differ only there give the same
  // key.
  return Bytes(keyString.begin(), keyString.begin() + keySize);
}

// ---- 2. table scheme ---------------------------------------------------------------

std::string AES::encrypt(std::string_view clearText) const {
  return EncryptRJ256(settings.AES_KEY, settings.AES_IV, clearText);
}

std::string AES::decrypt(std::string_view encryptText) const {
  return DecryptRJ256(settings.AES_KEY, settings.AES_IV, encryptText);
}

std::string AES::EncryptRJ256(std::string_view pkey, std::string_view piv, std::string_view clearText) {
  const Rijndael256 cipher(TableBytes(pkey, CipherFailure::KeyLength, "key"), Rijndael256::Direction::Encrypt);
  const auto iv = TableBytes(piv, CipherFailure::IvLength, "IV");
  // Zero padding: a length already on a block boundary gets no extra block.
  Bytes data = ToBytes(clearText);
  // Rounds up to whole blocks: 33 bytes give (33 + 31) / 32 = 2 blocks, 32 give 1, and an empty
  // text gives 0, so its result is an empty string.
  const std::size_t blocks = (data.size() + Rijndael256::BlockSize - 1) / Rijndael256::BlockSize;
  data.resize(blocks * Rijndael256::BlockSize, 0);
  cipher.EncryptCbc(data, iv);
  return Base64::Encode(data);
}

std::string AES::DecryptRJ256(std::string_view pkey, std::string_view piv, std::string_view encryptedText) {
  const Rijndael256 cipher(TableBytes(pkey, CipherFailure::KeyLength, "key"), Rijndael256::Direction::Decrypt);
  const auto iv = TableBytes(piv, CipherFailure::IvLength, "IV");
  Bytes data = Base64::Decode(encryptedText);
  // Zero is a multiple too, so an empty text passes here, matching what EncryptRJ256 returns for
  // one.
  if (data.size() % Rijndael256::BlockSize != 0) {
    throw CipherError(CipherFailure::CipherLength,
                      "ciphertext must be a multiple of 32 bytes, got " + std::to_string(data.size()));
  }
  cipher.DecryptCbc(data, iv);
  return Utf8::Decode(AsText(data));  // the zero padding stays, as NUL characters
}

// ---- 3. value scheme, bytes --------------------------------------------------------

Bytes AES::GenerateIV() { return RandomIv(); }

Bytes AES::Encrypt(const Bytes& buffer) const {
  const Bytes key = SharedKey();
  // A new IV per call makes equal inputs encipher differently, so results cannot be compared to
  // find equal plain values.
  const Bytes iv = GenerateIV();
  Bytes output = iv;
  const Bytes cipher = RunCbc(Way::Encrypt, buffer.data(), buffer.size(), key, iv.data(), iv.size());
  // The IV travels in clear at the front, where Decrypt looks for it. A 5-byte buffer comes out as
  // 16 + 16 = 32 bytes.
  output.insert(output.end(), cipher.begin(), cipher.end());
  return output;
}

Bytes AES::Decrypt(const Bytes& buffer) const {
  const Bytes key = SharedKey();
  if (buffer.size() < static_cast<std::size_t>(IvLength)) {
    throw CipherError(CipherFailure::CipherLength, "ciphertext is shorter than its IV");
  }
  // The IV is read in place from the front of the buffer. A buffer of exactly 16 bytes gets past
  // the check above but leaves no ciphertext, so RunCbc raises CipherLength.
  return RunCbc(Way::Decrypt, buffer.data() + IvLength, buffer.size() - IvLength, key, buffer.data(), IvLength);
}

Bytes AES::EncryptIV(const Bytes& buffer, const Bytes& IV) const { return EncryptKeyIV(buffer, SharedKey(), IV); }

Bytes AES::EncryptKeyIV(const Bytes& buffer, const Bytes& key, const Bytes& IV) {
  return RunCbc(Way::Encrypt, buffer.data(), buffer.size(), key, IV.data(), IV.size());
}

Bytes AES::DecryptIV(const Bytes& buffer, const Bytes& IV) const { return DecryptKeyIV(buffer, SharedKey(), IV); }

Bytes AES::DecryptKeyIV(const Bytes& buffer, const Bytes& key, const Bytes& IV) {
  return RunCbc(Way::Decrypt, buffer.data(), buffer.size(), key, IV.data(), IV.size());
}

// ---- 3. value scheme, texts --------------------------------------------------------

std::string AES::Encrypt(std::string_view unencrypted) const { return Base64::Encode(Encrypt(ToBytes(unencrypted))); }

std::string AES::Decrypt(std::string_view encrypted) const { return DecryptString(encrypted); }

std::string AES::DecryptString(std::string_view encrypted) const { return DecryptString(Base64::Decode(encrypted)); }

std::string AES::DecryptString(const Bytes& encrypted) const { return Utf8::Decode(AsText(Decrypt(encrypted))); }

// The IV is not part of the result. The caller has to keep it and give the same one to DecryptIV;
// Decrypt would take the first cipher block for an IV.
std::string AES::EncryptIV(std::string_view unencrypted, const Bytes& vector) const {
  return Base64::Encode(EncryptIV(ToBytes(unencrypted), vector));
}

std::string AES::DecryptIV(std::string_view encrypted, const Bytes& vector) const {
  return Utf8::Decode(AsText(DecryptIV(Base64::Decode(encrypted), vector)));
}

// ---- 4. single values --------------------------------------------------------------

template <typename Unsigned>
std::string AES::EncryptBits(Unsigned bits) const {
  // Types up to 64 bits fit in one padded block, so with the IV the result is 32 bytes, or 44
  // Base64 characters.
  return Base64::Encode(Encrypt(LittleEndian(bits)));
}

template <typename Unsigned>
Unsigned AES::DecryptBits(const Bytes& encrypted) const {
  // Nothing in the ciphertext records the type written, so the caller must ask for the right one.
  // A 32-bit value read as 64 bits raises ValueWidth, while a 64-bit value read as 32 bits quietly
  // gives its low half.
  return ReadLittleEndian<Unsigned>(Decrypt(encrypted));
}

template <typename Unsigned>
Unsigned AES::DecryptBits(std::string_view encrypted) const {
  return DecryptBits<Unsigned>(Base64::Decode(encrypted));
}

// The width is spelled out because the conditional yields an int, which would be stored as four
// bytes instead of one.
std::string AES::Encrypt(bool value) const { return EncryptBits<std::uint8_t>(value ? 1 : 0); }
std::string AES::Encrypt(char16_t value) const { return EncryptBits<std::uint16_t>(value); }
// The bit pattern is stored rather than a converted number, so negative zero and fractions
// survive: 1.0 is stored as 0x3FF0000000000000, lowest byte first.
std::string AES::Encrypt(double value) const { return EncryptBits(std::bit_cast<std::uint64_t>(value)); }
std::string AES::Encrypt(float value) const { return EncryptBits(std::bit_cast<std::uint32_t>(value)); }
// Signed values go through the unsigned type of equal width, which keeps their two's complement
// bits: -1 is stored as FF FF FF FF, and DecryptInt casts it back to -1.
std::string AES::Encrypt(std::int32_t value) const { return EncryptBits(static_cast<std::uint32_t>(value)); }
std::string AES::Encrypt(std::int64_t value) const { return EncryptBits(static_cast<std::uint64_t>(value)); }
std::string AES::Encrypt(std::int16_t value) const { return EncryptBits(static_cast<std::uint16_t>(value)); }
std::string AES::Encrypt(std::uint32_t value) const { return EncryptBits(value); }
std::string AES::Encrypt(std::uint64_t value) const { return EncryptBits(value); }
std::string AES::Encrypt(std::uint16_t value) const { return EncryptBits(value); }

// Any non-zero first byte counts as true, not just the 1 that Encrypt writes.
bool AES::DecryptBool(std::string_view encrypted) const { return DecryptBits<std::uint8_t>(encrypted) != 0; }
bool AES::DecryptBool(const Bytes& encrypted) const { return DecryptBits<std::uint8_t>(encrypted) != 0; }
// Yields one code unit; a character outside the basic plane needs two separate values.
char16_t AES::DecryptChar(std::string_view encrypted) const { return DecryptBits<std::uint16_t>(encrypted); }
char16_t AES::DecryptChar(const Bytes& encrypted) const { return DecryptBits<std::uint16_t>(encrypted); }
double AES::DecryptDouble(std::string_view encrypted) const {
  return std::bit_cast<double>(DecryptBits<std::uint64_t>(encrypted));
}
double AES::DecryptDouble(const Bytes& encrypted) const {
  return std::bit_cast<double>(DecryptBits<std::uint64_t>(encrypted));
}
float AES::DecryptFloat(std::string_view encrypted) const {
  return std::bit_cast<float>(DecryptBits<std::uint32_t>(encrypted));
}
float AES::DecryptFloat(const Bytes& encrypted) const { return std::bit_cast<float>(DecryptBits<std::uint32_t>(encrypted)); }
std::int32_t AES::DecryptInt(std::string_view encrypted) const {
  return static_cast<std::int32_t>(DecryptBits<std::uint32_t>(encrypted));
}
std::int32_t AES::DecryptInt(const Bytes& encrypted) const {
  return static_cast<std::int32_t>(DecryptBits<std::uint32_t>(encrypted));
}
std::int64_t AES::DecryptLong(std::string_view encrypted) const {
  return static_cast<std::int64_t>(DecryptBits<std::uint64_t>(encrypted));
}
std::int64_t AES::DecryptLong(const Bytes& encrypted) const {
  return static_cast<std::int64_t>(DecryptBits<std::uint64_t>(encrypted));
}
std::int16_t AES::DecryptShort(std::string_view encrypted) const {
  return static_cast<std::int16_t>(DecryptBits<std::uint16_t>(encrypted));
}
std::int16_t AES::DecryptShort(const Bytes& encrypted) const {
  return static_cast<std::int16_t>(DecryptBits<std::uint16_t>(encrypted));
}
std::uint32_t AES::DecryptUInt(std::string_view encrypted) const { return DecryptBits<std::uint32_t>(encrypted); }
std::uint32_t AES::DecryptUInt(const Bytes& encrypted) const { return DecryptBits<std::uint32_t>(encrypted); }
std::uint64_t AES::DecryptULong(std::string_view encrypted) const { return DecryptBits<std::uint64_t>(encrypted); }
std::uint64_t AES::DecryptULong(const Bytes& encrypted) const { return DecryptBits<std::uint64_t>(encrypted); }
// A wider value is cut to its low 16 bits: 70000 written as a 32-bit value reads back as 4464.
std::uint16_t AES::DecryptUShort(std::string_view encrypted) const { return DecryptBits<std::uint16_t>(encrypted); }
std::uint16_t AES::DecryptUShort(const Bytes& encrypted) const { return DecryptBits<std::uint16_t>(encrypted); }

}  // namespace questions
