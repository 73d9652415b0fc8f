/*
 * Picks the first locale variable that is set and looks its language code up in a fixed table.
 */
#include "devconsole/SystemLanguage.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace devconsole {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 20> kLanguages{{
    {"ar", "Arabic"},  {"de", "German"},     {"en", "English"},    {"es", "Spanish"},  {"fr", "French"},
    {"hi", "Hindi"},   {"id", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"}, {"km", "Khmer"},
    {"ko", "Korean"},  {"lo", "Lao"},        {"ms", "Malay"},      {"nl", "Dutch"},    {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ru", "Russian"}, {"th", "Thai"},       {"vi", "Vietnamese"}, {"zh", "Chinese"},
}};

}  // namespace

std::string SystemLanguage::Name() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // An empty variable counts as unset. The first non-empty one decides, even if its language is
    // unknown.
    if (value && *value) return NameOf(value);
  }
  return "Unknown";
}

std::string SystemLanguage::NameOf(std::string_view locale) {
  // "pt_BR.UTF-8" is cut to "pt"; a name without a separator is kept whole. The comparison heeds
  // case, and "C" finds no entry.
  const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
  for (const auto& [key, name] : kLanguages) {
    if (code == key) return std::string(name);
  }
  return "Unknown";
}

}  // namespace devconsole
