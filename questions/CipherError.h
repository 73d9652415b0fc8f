#pragma once

#include <stdexcept>
#include <string>

namespace questions {

// What went wrong in the text cipher.
enum class CipherFailure {
  KeyLength,     // a key of a length the scheme does not take
  IvLength,      // an IV of a length the scheme does not take
  Base64,        // a text that is not valid Base64
  CipherLength,  // a ciphertext that is not a whole number of blocks (or is shorter than its IV)
  Padding,       // PKCS#7 padding that does not check out
  ValueWidth,    // plain bytes fewer than the width of the value read from them
  Library,       // the crypto library itself failed
};

// Raised by AES, Base64 and Rijndael256; the cipher never catches its own errors.
class CipherError : public std::runtime_error {
 public:
  CipherError(CipherFailure failure, const std::string& what)
      : std::runtime_error(what), failure(failure) {}

  CipherFailure Failure() const { return failure; }

 private:
  CipherFailure failure;
};

}  // namespace questions
