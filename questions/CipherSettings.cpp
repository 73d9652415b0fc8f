/*
 * Fills the three cipher keys from engine settings or straight from a JSON file; LoadFile parses
 * the text and passes it to From, so both routes read the same entries.
 */
#include "questions/CipherSettings.h"

#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/io/Settings.h"
#include "engine/io/TextFile.h"

namespace questions {

CipherSettings CipherSettings::From(const engine::Settings& settings) {
  // The values must follow the field order, since all three are strings.
  return {settings.Text("cipher", "AES_KEY"), settings.Text("cipher", "AES_IV"), settings.Text("cipher", "keyString")};
}

CipherSettings CipherSettings::LoadFile(const std::filesystem::path& file) {
  engine::TextFile::Outcome read = engine::TextFile::Load(file);
  if (!read.content) throw std::runtime_error("cannot read settings file " + file.string() + ": " + read.reason);
  try {
    return From(engine::Settings(nlohmann::json::parse(*read.content)));
  } catch (const nlohmann::json::exception& error) {
    throw std::runtime_error("settings file " + file.string() + " is not valid JSON: " + error.what());
  }
}

}  // namespace questions
