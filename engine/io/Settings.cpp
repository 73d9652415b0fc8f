/*
 * Reads a JSON file into one object of sections and answers typed lookups with fallbacks. Load
 * wraps Read and turns an unreadable file into a warning and empty settings. The constructor
 * replaces anything that is not an object with an empty one, and the lookups rely on that. Text
 * and Number go through Section, which returns an object to search even when the section is
 * absent.
 */
#include "engine/io/Settings.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/io/TextFile.h"

namespace engine {
namespace {

const nlohmann::json& EmptyObject() {
  // Static, because Section hands out a reference that must outlive the call.
  static const nlohmann::json empty = nlohmann::json::object();
  return empty;
}

}  // namespace

Settings::Settings(nlohmann::json value) : root(value.is_object() ? std::move(value) : nlohmann::json::object()) {}

Settings Settings::Load(const std::filesystem::path& file) {
  std::variant<Settings, std::string> read = Read(file);
  if (auto* settings = std::get_if<Settings>(&read)) return std::move(*settings);
  Log::Warning("settings file " + file.string() + " cannot be read (" + std::get<std::string>(read) + "); using none");
  return {};
}

std::variant<Settings, std::string> Settings::Read(const std::filesystem::path& file) {
  TextFile::Outcome read = TextFile::Load(file);
  if (read.failure == TextFile::Failure::Unreadable) return read.reason;
  if (!read.content) {
    Log::Warning("settings file " + file.string() + " does not exist; using none");
    return Settings();
  }
  // With exceptions off, broken JSON parses to a discarded value, which is not an object, so it
  // takes the same exit as a valid "[1, 2]".
  nlohmann::json root = nlohmann::json::parse(*read.content, nullptr, false);
  if (!root.is_object()) {
    Log::Warning("settings file " + file.string() + " is not a JSON object; using none");
    return Settings();
  }
  return Settings(std::move(root));
}

const nlohmann::json& Settings::Section(std::string_view name) const {
  const auto it = root.find(name);
  return it != root.end() && it->is_object() ? *it : EmptyObject();
}

std::string Settings::Text(std::string_view section, std::string_view key, std::string_view fallback) const {
  const nlohmann::json& values = Section(section);
  const auto it = values.find(key);
  return it != values.end() && it->is_string() ? it->get<std::string>() : std::string(fallback);
}

double Settings::Number(std::string_view section, std::string_view key, double fallback) const {
  const nlohmann::json& values = Section(section);
  const auto it = values.find(key);
  // Integers and floats both count, so 3 gives 3.0, while the text "3" gives the fallback.
  return it != values.end() && it->is_number() ? it->get<double>() : fallback;
}

}  // namespace engine
