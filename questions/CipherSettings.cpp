#include "questions/CipherSettings.h"

#include <fstream>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/io/Settings.h"

namespace questions {

CipherSettings CipherSettings::From(const engine::Settings& settings) {
  return {settings.Text("cipher", "AES_KEY"), settings.Text("cipher", "AES_IV"), settings.Text("cipher", "keyString")};
}

CipherSettings CipherSettings::LoadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read settings file " + file.string());
  try {
    return From(engine::Settings(nlohmann::json::parse(in)));
  } catch (const nlohmann::json::exception& error) {
    throw std::runtime_error("settings file " + file.string() + " is not valid JSON: " + error.what());
  }
}

}  // namespace questions
