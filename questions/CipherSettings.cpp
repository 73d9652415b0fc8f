#include "questions/CipherSettings.h"

#include <fstream>
#include <stdexcept>

namespace questions {
namespace {

std::string Text(const nlohmann::json& section, const char* key) {
  const auto found = section.find(key);
  if (found == section.end() || !found->is_string()) return {};
  return found->get<std::string>();
}

}  // namespace

CipherSettings CipherSettings::FromSection(const nlohmann::json& cipher) {
  if (!cipher.is_object()) return {};
  return {Text(cipher, "AES_KEY"), Text(cipher, "AES_IV"), Text(cipher, "keyString")};
}

CipherSettings CipherSettings::LoadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read settings file " + file.string());
  try {
    const nlohmann::json root = nlohmann::json::parse(in);
    if (!root.is_object() || !root.contains("cipher")) return {};
    return FromSection(root.at("cipher"));
  } catch (const nlohmann::json::exception& error) {
    throw std::runtime_error("settings file " + file.string() + " is not valid JSON: " + error.what());
  }
}

}  // namespace questions
