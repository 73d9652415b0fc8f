#pragma once

#include <filesystem>
#include <string>

namespace engine {
class Settings;
}

namespace questions {

// The keys of the text cipher. They are deployment settings (the "cipher" section of
// settings.json), not code: the question database and the game must be built with the
// same AES_KEY / AES_IV pair, or every stored answer deciphers to noise.
struct CipherSettings {
  std::string AES_KEY;    // 32 ASCII characters: key of the table scheme
  std::string AES_IV;     // 32 ASCII characters: IV of the table scheme
  std::string keyString;  // 16 ASCII characters: key of the value scheme

  // Reads the "cipher" section of the deployment settings. Absent keys stay empty, so a
  // cipher used with them raises the wrong-length error instead of using a made-up key.
  static CipherSettings From(const engine::Settings& settings);

  // Reads the "cipher" section of a settings file; raises std::runtime_error when the
  // file cannot be read or parsed (tools must not build with a missing key file).
  static CipherSettings LoadFile(const std::filesystem::path& file);
};

}  // namespace questions
