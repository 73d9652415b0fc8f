#pragma once

#include <string>
#include <string_view>

namespace devconsole {

// The language the desktop session asks programs to speak, from the locale variables
// (LC_ALL, then LC_MESSAGES, then LANG).
class SystemLanguage {
 public:
  // The language's English name ("Vietnamese", "English"), "Unknown" when the session
  // names none or one this table lacks.
  static std::string Name();
  // The English name of the language a locale name ("vi_VN.UTF-8") starts with.
  static std::string NameOf(std::string_view locale);
};

}  // namespace devconsole
