// The text cipher: the table scheme against libmcrypt and its edge cases, the value
// scheme with its typed members, and the errors both raise.

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "QuestionsTestSupport.h"
#include "engine/io/Settings.h"
#include "questions/AES.h"
#include "questions/Base64.h"
#include "questions/CipherError.h"
#include "questions/Rijndael256.h"
#include "questions/Utf8.h"

namespace questions {
namespace {

using testing::McryptRijndael256;
using testing::ZeroPadded;

// Runs a statement that must raise a CipherError with the given failure. Being a macro, it can
// print the statement's text and report the line of the test that used it. The do/while makes it a
// single statement, so it also works as the body of a for without braces. An exception of another
// type is not caught here and fails the test through the test framework.
#define EXPECT_CIPHER_FAILURE(statement, expected)                      \
  do {                                                                  \
    try {                                                               \
      statement;                                                        \
      ADD_FAILURE() << #statement << " raised nothing";                 \
    } catch (const CipherError& error) {                                \
      EXPECT_EQ(error.Failure(), expected) << #statement << ": " << error.what(); \
    }                                                                   \
  } while (false)

// The table scheme works through the lower-case encrypt and decrypt, which take key and IV from
// the cipher's settings. Equal texts therefore give equal output, unlike in the value scheme
// further down.
class TableCipher : public ::testing::Test {
 protected:
  const AES cipher = testing::ShippedCipher();
};

// Round trips around the block boundary, in UTF-8 bytes, not characters.
TEST_F(TableCipher, RoundTripKeepsZeroPaddingUpToTheBlock) {
  // The lengths sit on both sides of the 32-byte block: 31 bytes fill up to 32, 32 stay 32, and 33
  // grow to 64.
  const std::vector<std::string> texts = {
      "a",
      std::string(31, 'x'),
      std::string(32, 'y'),           // on the boundary: no extra block, comes back exactly
      std::string(33, 'z'),
      "Hà Nội",
      "ẤẦẨẪẬẮẰẲẴẶẾỀỂỄỆỐ",             // 16 letters, 48 bytes: two blocks
      "Những ước mơ đẹp và Đồng bằng Bắc Bộ",
  };
  for (const std::string& text : texts) {
    const std::string sealed = cipher.encrypt(text);
    // The length is checked on the decoded bytes, where whole blocks can be counted. Decrypting
    // does not strip the zeros, so the expected text is the padded one, not the original.
    EXPECT_EQ(Base64::Decode(sealed).size(), ZeroPadded(text).size()) << text;
    EXPECT_EQ(cipher.decrypt(sealed), ZeroPadded(text)) << text;
    EXPECT_EQ(cipher.encrypt(text), sealed) << "fixed key and IV: " << text;
  }
  // Written out without the ZeroPadded helper, so that a helper that padded a full block by
  // mistake could not hide the same mistake in the cipher.
  EXPECT_EQ(cipher.decrypt(cipher.encrypt(std::string(32, 'y'))), std::string(32, 'y'));
  // Guards the table entry above: 16 letters of three bytes each. If an editor saved them as base
  // letters with combining accents, the size would change and the entry would no longer test what
  // its comment says.
  EXPECT_EQ(std::string("ẤẦẨẪẬẮẰẲẴẶẾỀỂỄỆỐ").size(), 48u);
}

TEST_F(TableCipher, EmptyTextStaysEmpty) {
  // Nothing is padded up to a block here: no bytes in means no bytes out, in both directions.
  EXPECT_EQ(cipher.encrypt(""), "");
  EXPECT_EQ(cipher.decrypt(""), "");
}

// Random texts of 0 to 200 bytes, Vietnamese among them, under random keys and IVs:
// our Rijndael must give libmcrypt's bytes both ways.
TEST_F(TableCipher, AgreesWithLibmcryptOnRandomTexts) {
  // A fixed seed makes a failing round come back on the next run. The standard leaves the
  // distributions' algorithm open, so another standard library may draw other texts from the same
  // seed.
  std::mt19937 generator(20240615);
  // Pieces of one to four bytes, such as "a", "đ", "ạ" and "😀". Joining whole pieces keeps the
  // text well-formed, which the comparison after decrypting needs, because ill-formed bytes would
  // come back as replacement characters.
  const std::vector<std::string> pieces = {"a", "Z", "7", " ", ".", "đ", "Đ", "ư", "ơ", "ạ", "ầ", "ỗ",
                                           "ệ", "ữ", "ỹ", "Ư", "Ỵ", "€", "😀", "\n"};
  auto asciiText = [&](std::size_t length) {
    // Visible ASCII without the blank: one byte per character, so 32 characters are exactly the 32
    // bytes that key and IV must have.
    std::uniform_int_distribution<int> printable(33, 126);
    std::string text;
    while (text.size() < length) text += static_cast<char>(printable(generator));
    return text;
  };
  std::uniform_int_distribution<std::size_t> lengths(0, 200);
  // The distribution includes its upper bound, hence the minus one.
  std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
  for (int round = 0; round < 400; ++round) {
    const std::string key = asciiText(32);
    const std::string iv = asciiText(32);
    std::string text;
    const std::size_t target = lengths(generator);
    // Stops at the first piece that would pass the target, so a text can end up to three bytes
    // short of it. A target of 0 gives the empty text.
    while (true) {
      const std::string& next = pieces[piece(generator)];
      if (text.size() + next.size() > target) break;
      text += next;
    }
    std::vector<std::uint8_t> padded(text.begin(), text.end());
    // Rounds up to whole blocks in integer arithmetic: 33 becomes 64 / 32 * 32 = 64, 32 becomes 63
    // / 32 * 32 = 32, and 0 stays 0. The reference is given the zeros explicitly, while our cipher
    // must add them itself.
    padded.resize((padded.size() + 31) / 32 * 32, 0);
    const std::string expected = Base64::Encode(McryptRijndael256(true, key, iv, padded));

    // ASSERT ends the test at the first mismatch, instead of reporting up to 400 rounds of the
    // same fault.
    ASSERT_EQ(AES::EncryptRJ256(key, iv, text), expected) << "round " << round << " text " << text;
    // Decrypts the reference's output rather than our own, so a mistake made alike in both of our
    // directions could not cancel itself out.
    ASSERT_EQ(AES::DecryptRJ256(key, iv, expected), ZeroPadded(text)) << "round " << round;
  }
}

// Tests the block cipher below the text layer: arbitrary bytes, with no padding, Base64 or UTF-8
// decoding in the way.
TEST(Rijndael256Test, AgreesWithLibmcryptOnRandomBinaryBlocksBothWays) {
  std::mt19937 generator(938);
  // Draws int because the standard does not allow byte-sized types in this distribution; the value
  // is narrowed afterwards.
  std::uniform_int_distribution<int> byte(0, 255);
  auto randomBytes = [&](std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(byte(generator));
    return bytes;
  };
  for (int round = 0; round < 100; ++round) {
    const auto key = randomBytes(32);
    const auto iv = randomBytes(32);
    // One to four blocks in turn: round 0 gives 32 bytes, round 3 gives 128. From the second block
    // on, the chaining is tested as well.
    const auto plain = randomBytes(32 * static_cast<std::size_t>(1 + round % 4));
    // Built from iterators, so that zero bytes inside a random key or IV do not end the text
    // early.
    const std::string keyText(key.begin(), key.end());
    const std::string ivText(iv.begin(), iv.end());
    const auto expected = McryptRijndael256(true, keyText, ivText, plain);

    // EncryptCbc and DecryptCbc work in place, so a copy is needed to keep the plain bytes for the
    // last comparison.
    auto data = plain;
    Rijndael256(std::span<const std::uint8_t, 32>(key.data(), 32), Rijndael256::Direction::Encrypt)
        .EncryptCbc(data, std::span<const std::uint8_t, 32>(iv.data(), 32));
    ASSERT_EQ(data, expected) << "round " << round;
    // At this point data equals the reference's output, so this also decrypts what libmcrypt
    // produced.
    Rijndael256(std::span<const std::uint8_t, 32>(key.data(), 32), Rijndael256::Direction::Decrypt)
        .DecryptCbc(data, std::span<const std::uint8_t, 32>(iv.data(), 32));
    ASSERT_EQ(data, plain) << "round " << round;
  }
}

// The result has 34 bytes, three for U+FFFD and 31 zeros, which shows where the replacement
// happens. The single byte was encrypted as it was and padded with 31 zeros; had it been replaced
// before encrypting, only 29 zeros would follow.
TEST_F(TableCipher, IllFormedUtf8DecodesToReplacementCharacters) {
  // A lone lead byte comes back as U+FFFD, followed by the zero padding.
  EXPECT_EQ(cipher.decrypt(cipher.encrypt("\xC3")), "\xEF\xBF\xBD" + std::string(31, '\0'));
}

// Each bad input must raise its own kind of failure, so that a caller can tell a wrong key from a
// damaged text.
TEST_F(TableCipher, RaisesOnBadKeysAndTexts) {
  const std::string key(32, 'k');
  const std::string iv(32, 'v');
  EXPECT_CIPHER_FAILURE(AES::EncryptRJ256(std::string(31, 'k'), iv, "x"), CipherFailure::KeyLength);
  EXPECT_CIPHER_FAILURE(AES::EncryptRJ256(std::string(33, 'k'), iv, "x"), CipherFailure::KeyLength);
  // An empty text gives empty output, but only with a valid key: the key is checked first.
  EXPECT_CIPHER_FAILURE(AES::EncryptRJ256("", iv, ""), CipherFailure::KeyLength);
  // 16 characters but 32 bytes in UTF-8: a valid key.
  EXPECT_NO_THROW(AES::EncryptRJ256("đđđđđđđđđđđđđđđđ", iv, "x"));
  // 16 bytes would suit AES, but this scheme's block is 32 bytes and the IV must match it.
  EXPECT_CIPHER_FAILURE(AES::EncryptRJ256(key, std::string(16, 'v'), "x"), CipherFailure::IvLength);
  // A longer IV is refused, not cut to size, and an empty cipher text does not skip the check.
  EXPECT_CIPHER_FAILURE(AES::DecryptRJ256(key, std::string(64, 'v'), ""), CipherFailure::IvLength);

  // Decoding is strict. The cases cover lengths that are no multiple of four, padding at the
  // front, in the middle or three characters long, a blank or a line break, and a character
  // outside the alphabet.
  const std::vector<std::string> notBase64 = {"abc", "ab=c", "a===", "=AAA", "AA AA==", "AAAA\n", "AB*D",
                                              "AAA=AAAA"};
  for (const std::string& text : notBase64) EXPECT_CIPHER_FAILURE(cipher.decrypt(text), CipherFailure::Base64);
  // Valid Base64 of 16 and 33 bytes: not whole 32-byte blocks.
  EXPECT_CIPHER_FAILURE(cipher.decrypt(Base64::Encode(Bytes(16, 1))), CipherFailure::CipherLength);
  EXPECT_CIPHER_FAILURE(cipher.decrypt(Base64::Encode(Bytes(33, 1))), CipherFailure::CipherLength);
}

TEST(CipherSettingsTest, WithoutSettingsTheCipherRefusesToRun) {
  // Building the cipher from incomplete settings does not raise; the failure comes with the first
  // use. AES_KEY is present but a number, and the remaining settings are absent.
  const AES cipher(CipherSettings::From(engine::Settings(nlohmann::json::parse(R"({"cipher": {"AES_KEY": 5}})"))));
  EXPECT_EQ(cipher.Settings().AES_KEY, "") << "a key that is not a text is no key";
  EXPECT_CIPHER_FAILURE(cipher.encrypt("x"), CipherFailure::KeyLength);
  // The value scheme has a key setting of its own, and that one is missing as well.
  EXPECT_CIPHER_FAILURE(cipher.Encrypt("x"), CipherFailure::KeyLength);
}

TEST(Base64Test, EncodesEveryTailLength) {
  // Three bytes make four characters. One byte left over gives two characters and "==", two left
  // over give three and "=".
  EXPECT_EQ(Base64::Encode(Bytes{}), "");
  EXPECT_EQ(Base64::Encode(Bytes{'f'}), "Zg==");
  EXPECT_EQ(Base64::Encode(Bytes{'f', 'o'}), "Zm8=");
  EXPECT_EQ(Base64::Encode(Bytes{'f', 'o', 'o'}), "Zm9v");
  // Reaches the two symbols of the alphabet that are neither letters nor digits: FB FF splits into
  // 111110, 111111 and 1111 filled up to 111100, so 62, 63 and 60, which are "+", "/" and "8".
  EXPECT_EQ(Base64::Encode(Bytes{0xFB, 0xFF}), "+/8=");
  EXPECT_EQ(Base64::Decode("+/8="), (Bytes{0xFB, 0xFF}));
  EXPECT_EQ(Base64::Decode("Zm9vYg=="), (Bytes{'f', 'o', 'o', 'b'}));
}

TEST(Utf8Test, ReplacesEachMaximalIllFormedSubpart) {
  struct Case {
    std::string bytes;
    std::string text;
  };
  // U+FFFD written as its three UTF-8 bytes.
  const std::string r = "\xEF\xBF\xBD";
  // The number of replacements matters, not just their presence. In E2 28 A1 the 28 cannot
  // continue the sequence, so E2 is replaced alone, 28 is read afresh as "(", and the stray A1 is
  // replaced in turn. After ED only 80 to 9F may follow, so A0 does not belong to it and all three
  // bytes count singly. The last entry gives its length, because a plain literal would end at the
  // zero byte.
  const std::vector<Case> cases = {
      {"Việt Nam", "Việt Nam"},
      {"ok\xFF", "ok" + r},
      {"\xE2\x82", r},                     // truncated three-byte sequence: one replacement
      {"\xE2\x28\xA1", r + "(" + r},       // broken after the lead byte
      {"\xF0\x9F\x98", r},                 // truncated four-byte sequence
      {"\xC0\xAF", r + r},                 // overlong: never a lead byte
      {"\xED\xA0\x80", r + r + r},         // a surrogate is not a character
      {"\xF4\x90\x80\x80", r + r + r + r}, // above U+10FFFF
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8::Decode(c.bytes), c.text);
}

// The value scheme works through the capitalised members and AES with 16-byte blocks. Encrypt puts
// its IV in front of the cipher text, which is how Decrypt can do without one as an argument.
class ValueCipher : public ::testing::Test {
 protected:
  const AES cipher = testing::ShippedCipher();
};

TEST_F(ValueCipher, EveryEncryptionHasItsOwnIv) {
  const Bytes input = {1, 2, 3};
  const Bytes first = cipher.Encrypt(input);
  const Bytes second = cipher.Encrypt(input);
  EXPECT_NE(first, second);
  // Compares the IVs alone; the check before it would also pass if just the cipher text differed.
  EXPECT_NE(Bytes(first.begin(), first.begin() + 16), Bytes(second.begin(), second.begin() + 16));
  EXPECT_EQ(cipher.Decrypt(first), input);
  EXPECT_EQ(cipher.Decrypt(second), input);

  const std::string text = "Đỉnh Tri Thức — câu hỏi số 15";
  // The argument's type picks the form: bytes encrypt to bytes, while a text encrypts to Base64.
  // On the way back Decrypt reads a string as Base64 and returns text, and DecryptString takes
  // either form.
  const std::string a = cipher.Encrypt(text);
  const std::string b = cipher.Encrypt(text);
  EXPECT_NE(a, b);
  EXPECT_EQ(cipher.Decrypt(a), text);
  EXPECT_EQ(cipher.DecryptString(b), text);
  EXPECT_EQ(cipher.DecryptString(Base64::Decode(a)), text);
}

TEST_F(ValueCipher, PkcsPaddingAlwaysAddsOneToSixteenBytes) {
  for (std::size_t size : {0u, 1u, 15u, 16u, 17u, 32u}) {
    const Bytes sealed = cipher.Encrypt(Bytes(size, 7));
    // The IV's 16 bytes plus the padded text. 15 bytes need one more and give 16 + 16 = 32; 16
    // bytes get a whole block of padding and give 16 + 32 = 48. Even an empty input takes a full
    // block.
    EXPECT_EQ(sealed.size(), 16 + (size / 16 + 1) * 16) << size;
    EXPECT_EQ(cipher.Decrypt(sealed), Bytes(size, 7)) << size;
  }
}

TEST_F(ValueCipher, KeyIvFormsAreStandardAesCbc) {
  // The first CBC-AES128 vector of NIST SP 800-38A: with PKCS#7, the first block of the
  // output is the vector's ciphertext block.
  const Bytes key = {0x2b, 0x7e, 0x15, 0x16, 0x28, 0xae, 0xd2, 0xa6, 0xab, 0xf7, 0x15, 0x88, 0x09, 0xcf, 0x4f, 0x3c};
  Bytes iv(16);
  for (int i = 0; i < 16; ++i) iv[i] = static_cast<std::uint8_t>(i);
  const Bytes plain = {0x6b, 0xc1, 0xbe, 0xe2, 0x2e, 0x40, 0x9f, 0x96, 0xe9, 0x3d, 0x7e, 0x11, 0x73, 0x93, 0x17, 0x2a};
  const Bytes expected = {0x76, 0x49, 0xab, 0xac, 0x81, 0x19, 0xb2, 0x46, 0xce, 0xe9, 0x8e, 0x9b, 0x12, 0xe9, 0x19, 0x7d};
  // The plain text fills one block exactly, so the padding adds a second. The vector knows nothing
  // of padding, which is why only the first 16 bytes are compared with it.
  const Bytes sealed = AES::EncryptKeyIV(plain, key, iv);
  ASSERT_EQ(sealed.size(), 32u);
  EXPECT_EQ(Bytes(sealed.begin(), sealed.begin() + 16), expected);
  EXPECT_EQ(AES::DecryptKeyIV(sealed, key, iv), plain);

  // The two longer AES key sizes are checked by round trip, not against a published vector.
  for (std::size_t size : {24u, 32u}) {
    const Bytes longKey(size, 9);
    EXPECT_EQ(AES::DecryptKeyIV(AES::EncryptKeyIV(plain, longKey, iv), longKey, iv), plain) << size;
  }
  // The shared-key forms use the first 16 bytes of keyString.
  const std::string& keyString = cipher.Settings().keyString;
  // Needs a keyString of at least 16 bytes; with a shorter one the iterator would run past its
  // end.
  const Bytes shared(keyString.begin(), keyString.begin() + 16);
  EXPECT_EQ(cipher.EncryptIV(plain, iv), AES::EncryptKeyIV(plain, shared, iv));
  EXPECT_EQ(cipher.DecryptIV(cipher.EncryptIV("Sài Gòn", iv), iv), "Sài Gòn");
  // With the IV given by the caller, the output repeats; the variation in Encrypt comes from its
  // fresh IV alone.
  EXPECT_EQ(cipher.EncryptIV("Sài Gòn", iv), cipher.EncryptIV("Sài Gòn", iv));
  // Encrypt (bytes) is the IV followed by EncryptIV under that IV.
  const Bytes whole = cipher.Encrypt(plain);
  // The IV cannot be known beforehand, so it is read back from the front of the output and used
  // again.
  const Bytes frontIv(whole.begin(), whole.begin() + 16);
  EXPECT_EQ(Bytes(whole.begin() + 16, whole.end()), cipher.EncryptIV(plain, frontIv));
}

TEST_F(ValueCipher, RaisesOnBadLengthsAndPadding) {
  const Bytes key(16, 1);
  const Bytes iv(16, 2);
  // Only key sizes of 16, 24 and 32 bytes exist in AES; 10 is refused instead of being filled up.
  EXPECT_CIPHER_FAILURE(AES::EncryptKeyIV({1}, Bytes(10, 1), iv), CipherFailure::KeyLength);
  EXPECT_CIPHER_FAILURE(AES::EncryptKeyIV({1}, key, Bytes(8, 2)), CipherFailure::IvLength);
  EXPECT_CIPHER_FAILURE(cipher.Decrypt(Bytes(10, 0)), CipherFailure::CipherLength);       // shorter than the IV
  EXPECT_CIPHER_FAILURE(cipher.Decrypt(Bytes(16, 0)), CipherFailure::CipherLength);       // an IV and nothing
  EXPECT_CIPHER_FAILURE(cipher.Decrypt(Bytes(16 + 15, 0)), CipherFailure::CipherLength);  // partial block
  EXPECT_CIPHER_FAILURE(cipher.Decrypt("@@@@"), CipherFailure::Base64);

  // 20 bytes carry 12 padding bytes of 0x0C. Flipping a bit of the first ciphertext
  // block flips the same bit of the second plain block: the last byte reads 0x0D.
  Bytes sealed = AES::EncryptKeyIV(Bytes(20, 3), key, iv);
  // Index 15 is the last byte of the first block. The changed ending asks for 13 bytes of 0x0D,
  // but the 11 bytes before it still hold 0x0C, so the check has to look at more than the last
  // byte.
  sealed[15] ^= 0x01;
  EXPECT_CIPHER_FAILURE(AES::DecryptKeyIV(sealed, key, iv), CipherFailure::Padding);
  // Plain bytes of a full block of 0x00: its "padding" byte 0 is never valid.
  Bytes zeros = AES::EncryptKeyIV(Bytes(16, 0), key, iv);
  // Cuts off the padding block that encrypting added, which leaves 16 zero bytes as the whole
  // plain text.
  zeros.resize(16);
  EXPECT_CIPHER_FAILURE(AES::DecryptKeyIV(zeros, key, iv), CipherFailure::Padding);

  // A key of five bytes is refused on use, not when the cipher is built.
  const AES shortKey(CipherSettings{"", "", "short"});
  EXPECT_CIPHER_FAILURE(shortKey.Encrypt(Bytes{1}), CipherFailure::KeyLength);
}

// The extremes matter here: a lost sign, a narrowed integer or a detour through decimal text would
// change them.
TEST_F(ValueCipher, TypedValuesRoundTripInLittleEndianForm) {
  EXPECT_TRUE(cipher.DecryptBool(cipher.Encrypt(true)));
  EXPECT_FALSE(cipher.DecryptBool(cipher.Encrypt(false)));
  EXPECT_EQ(cipher.DecryptChar(cipher.Encrypt(u'Ư')), u'Ư');
  EXPECT_EQ(cipher.DecryptDouble(cipher.Encrypt(-1234.5678e100)), -1234.5678e100);
  EXPECT_EQ(cipher.DecryptFloat(cipher.Encrypt(3.25f)), 3.25f);
  // NaN is unequal to itself, so EXPECT_EQ could not confirm this round trip.
  EXPECT_TRUE(std::isnan(cipher.DecryptDouble(cipher.Encrypt(std::numeric_limits<double>::quiet_NaN()))));
  EXPECT_EQ(cipher.DecryptInt(cipher.Encrypt(std::numeric_limits<std::int32_t>::min())),
            std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(cipher.DecryptLong(cipher.Encrypt(std::int64_t{-2})), -2);
  EXPECT_EQ(cipher.DecryptShort(cipher.Encrypt(std::int16_t{-32768})), -32768);
  EXPECT_EQ(cipher.DecryptUInt(cipher.Encrypt(std::uint32_t{4000000000u})), 4000000000u);
  EXPECT_EQ(cipher.DecryptULong(cipher.Encrypt(std::numeric_limits<std::uint64_t>::max())),
            std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(cipher.DecryptUShort(cipher.Encrypt(std::uint16_t{65535})), 65535);

  // The byte forms under the cipher.
  auto plainOf = [this](const std::string& encrypted) { return cipher.Decrypt(Base64::Decode(encrypted)); };
  // A round trip alone would also pass with the bytes in the opposite order, as long as both sides
  // agreed. Looking at the plain bytes fixes the order: the lowest byte comes first.
  EXPECT_EQ(plainOf(cipher.Encrypt(std::int32_t{0x01020304})), (Bytes{4, 3, 2, 1}));
  EXPECT_EQ(plainOf(cipher.Encrypt(true)), (Bytes{1}));
  EXPECT_EQ(plainOf(cipher.Encrypt(u'\x1EA0')), (Bytes{0xA0, 0x1E}));
  // 1.0 is 3FF0000000000000 in IEEE 754, so its two non-zero bytes come last.
  EXPECT_EQ(plainOf(cipher.Encrypt(1.0)), (Bytes{0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
  // In two's complement -2 is FFFE, stored as FE FF.
  EXPECT_EQ(plainOf(cipher.Encrypt(std::int16_t{-2})), (Bytes{0xFE, 0xFF}));
  // Any non-zero byte reads as true.
  EXPECT_TRUE(cipher.DecryptBool(cipher.Encrypt(Bytes{2})));
  // The Base64 and byte forms of a decrypt member agree.
  const std::string encrypted = cipher.Encrypt(std::uint64_t{0x1122334455667788});
  EXPECT_EQ(cipher.DecryptULong(Base64::Decode(encrypted)), 0x1122334455667788u);
}

TEST_F(ValueCipher, TypedDecryptNeedsTheValuesWidth) {
  // Two bytes cannot fill a four-byte integer, and the missing ones are not taken as zero.
  EXPECT_CIPHER_FAILURE(cipher.DecryptInt(cipher.Encrypt(std::int16_t{7})), CipherFailure::ValueWidth);
  EXPECT_CIPHER_FAILURE(cipher.DecryptDouble(cipher.Encrypt(1.0f)), CipherFailure::ValueWidth);
  // Empty input encrypts to a full padding block and decrypts to no bytes at all, which is less
  // than the one a bool needs.
  EXPECT_CIPHER_FAILURE(cipher.DecryptBool(cipher.Encrypt(Bytes{})), CipherFailure::ValueWidth);
  // A wider value: the first bytes are read, the rest ignored.
  EXPECT_EQ(cipher.DecryptShort(cipher.Encrypt(std::int32_t{0x00012345})), 0x2345);
  // The low bytes are stored first, so a narrower read yields the low 16 bits. In the line above,
  // 00012345 is stored as 45 23 01 00 and its first two bytes read as 2345.
  EXPECT_EQ(cipher.DecryptUShort(cipher.Encrypt(std::uint64_t{0xAAAABBBBCCCCDDDD})), 0xDDDD);
}

}  // namespace
}  // namespace questions
