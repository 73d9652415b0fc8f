// Base64 and the text cipher, with the game's keys: any text handed to a decrypt either
// deciphers or fails with the cipher's own error of the kind its input calls for, and
// whatever is enciphered deciphers back.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "questions/AES.h"
#include "questions/Base64.h"
#include "questions/CipherError.h"
#include "questions/CipherSettings.h"
#include "questions/Utf8.h"

namespace {

using questions::AES;
using questions::Base64;
using questions::Bytes;
using questions::CipherError;
using questions::CipherFailure;

const AES& Cipher() {
  static const AES cipher(questions::CipherSettings::LoadFile(TRITHUC_ASSETS_DIR "/settings.json"));
  return cipher;
}

// Runs `decrypt`; a failure must be a CipherError of one of `allowed`.
void ExpectCleanFailure(const std::function<void()>& decrypt, std::initializer_list<CipherFailure> allowed) {
  try {
    decrypt();
  } catch (const CipherError& error) {
    bool known = false;
    for (CipherFailure failure : allowed) known = known || failure == error.Failure();
    fuzz::Expect(known, "a decrypt fails only for a fault of its input");
  }
}

void DecryptAnything(std::string_view text) {
  using enum CipherFailure;
  ExpectCleanFailure([&] { (void)Base64::Decode(text); }, {Base64});
  ExpectCleanFailure([&] { (void)Cipher().decrypt(text); }, {Base64, CipherLength});
  ExpectCleanFailure([&] { (void)Cipher().Decrypt(text); }, {Base64, CipherLength, Padding});
  ExpectCleanFailure([&] { (void)Cipher().DecryptLong(text); }, {Base64, CipherLength, Padding, ValueWidth});
  ExpectCleanFailure([&] { (void)Cipher().DecryptBool(text); }, {Base64, CipherLength, Padding, ValueWidth});
  const Bytes raw(text.begin(), text.end());
  ExpectCleanFailure([&] { (void)Cipher().Decrypt(raw); }, {CipherLength, Padding});
  ExpectCleanFailure([&] { (void)Cipher().DecryptShort(raw); }, {CipherLength, Padding, ValueWidth});
}

void RoundTrips(std::string_view text) {
  const Bytes raw(text.begin(), text.end());
  fuzz::Expect(Base64::Decode(Base64::Encode(raw)) == raw, "Base64 decodes what it encoded");
  fuzz::Expect(Cipher().Decrypt(Cipher().Encrypt(raw)) == raw, "the value scheme deciphers its bytes");

  // Texts come back as well-formed UTF-8; the table scheme keeps its zero padding.
  const std::string clear = questions::Utf8::Decode(text);
  fuzz::Expect(questions::Utf8::Decode(clear) == clear, "decoded UTF-8 decodes to itself");
  fuzz::Expect(Cipher().Decrypt(Cipher().Encrypt(text)) == clear, "the value scheme deciphers its text");
  std::string padded = clear;
  padded.resize((text.size() + 31) / 32 * 32 - text.size() + clear.size(), '\0');
  fuzz::Expect(Cipher().decrypt(Cipher().encrypt(text)) == padded, "the table scheme deciphers its text, zero padded");

  std::int64_t number = 0;
  std::memcpy(&number, text.data(), std::min(text.size(), sizeof number));
  fuzz::Expect(Cipher().DecryptLong(Cipher().Encrypt(number)) == number, "a 64-bit integer comes back");
  const double real = std::bit_cast<double>(number);
  const double back = Cipher().DecryptDouble(Cipher().Encrypt(real));
  fuzz::Expect(std::memcmp(&back, &real, sizeof real) == 0, "a double comes back bit for bit");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  DecryptAnything(text);
  RoundTrips(text);
  return 0;
}
