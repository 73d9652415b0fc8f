#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

namespace engine {

// The deployment settings (assets/settings.json or --settings): one JSON object
// of sections, each an object of values. Read-only once loaded.
class Settings {
 public:
  Settings() = default;
  explicit Settings(nlohmann::json root);

  // Reads `file`; a file that is missing, broken or cannot be read gives empty settings
  // and a logged warning.
  static Settings Load(const std::filesystem::path& file);
  // Reads `file` as Load does, except that a file that is there but cannot be read (a
  // folder, no permission) gives why instead of settings: a file the user named that
  // way is a mistake to report, not a missing file to run without.
  static std::variant<Settings, std::string> Read(const std::filesystem::path& file);

  // The section named `name`; an empty object when there is none.
  const nlohmann::json& Section(std::string_view name) const;
  // A text value of a section; `fallback` when absent or not a text.
  std::string Text(std::string_view section, std::string_view key, std::string_view fallback = {}) const;
  // A number of a section; `fallback` when absent or not a number.
  double Number(std::string_view section, std::string_view key, double fallback = 0.0) const;

 private:
  nlohmann::json root = nlohmann::json::object();
};

}  // namespace engine
