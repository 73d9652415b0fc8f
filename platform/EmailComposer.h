#pragma once

#include <string>
#include <string_view>

namespace platform {

// A new e-mail on the desktop: a mailto: address that the URL opener hands to the
// user's e-mail program.
class EmailComposer {
 public:
  // "mailto:RECIPIENT?subject=SUBJECT&body=BODY", each part percent-encoded.
  static std::string Address(std::string_view recipient, std::string_view subject, std::string_view body);
};

}  // namespace platform
