#pragma once

// Shared fixtures of the question bank tests: a scratch folder, the shipped cipher
// settings, a package reader over a folder, and libmcrypt's rijndael-256 as an
// independent oracle for the table cipher.

#include <mcrypt.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "questions/AES.h"
#include "questions/CipherSettings.h"
#include "questions/PackageFile.h"
#include "support/TempDir.h"

namespace questions::testing {

using ScratchFolder = testing_support::TempDir;

inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

inline void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

inline CipherSettings ShippedCipherSettings() {
  return CipherSettings::LoadFile(std::filesystem::path(TRITHUC_ASSETS_DIR) / "settings.json");
}

// The cipher with the shipped keys, the ones the game's database is built with.
inline AES ShippedCipher() { return AES(ShippedCipherSettings()); }

// `text` followed by NUL characters up to the next multiple of 32 bytes: what the table
// cipher gives back for it.
inline std::string ZeroPadded(const std::string& text) {
  std::string padded = text;
  padded.resize((text.size() + 31) / 32 * 32, '\0');
  return padded;
}

// Reads "jar:file://PACKAGE!/assets/NAME" from `packageFolder`/assets/NAME, as the
// engine's web request does, and remembers the addresses it was asked for.
struct FolderPackageReader {
  std::filesystem::path packageFolder;
  std::vector<std::string> addresses;

  PackageReader Reader() {
    return [this](const std::string& address) {
      addresses.push_back(address);
      const std::string prefix = "jar:file://" + packageFolder.string() + "!/assets/";
      if (address.rfind(prefix, 0) != 0) return PackageFile{{}, "unknown address " + address};
      const std::filesystem::path file = packageFolder / "assets" / address.substr(prefix.size());
      if (!std::filesystem::exists(file)) return PackageFile{{}, "no such file"};
      return PackageFile{ReadFile(file), {}};
    };
  }
};

// libmcrypt's rijndael-256 in CBC mode over whole blocks.
inline std::vector<std::uint8_t> McryptRijndael256(bool encrypt, std::string key, std::string iv,
                                                   std::vector<std::uint8_t> data) {
  MCRYPT module = mcrypt_module_open(const_cast<char*>("rijndael-256"), nullptr, const_cast<char*>("cbc"), nullptr);
  if (module == MCRYPT_FAILED) throw std::runtime_error("libmcrypt has no rijndael-256");
  if (mcrypt_generic_init(module, key.data(), static_cast<int>(key.size()), iv.data()) < 0) {
    mcrypt_module_close(module);
    throw std::runtime_error("libmcrypt refused the key");
  }
  if (!data.empty()) {
    const int result = encrypt ? mcrypt_generic(module, data.data(), static_cast<int>(data.size()))
                               : mdecrypt_generic(module, data.data(), static_cast<int>(data.size()));
    if (result != 0) throw std::runtime_error("libmcrypt failed");
  }
  mcrypt_generic_deinit(module);
  mcrypt_module_close(module);
  return data;
}

}  // namespace questions::testing
