/*
 * Encodes each part on its own before joining them, so the '?' and '&' between the parts stay
 * separators.
 */
#include "platform/EmailComposer.h"

#include "platform/PercentEncoding.h"

namespace platform {

std::string EmailComposer::Address(std::string_view recipient, std::string_view subject, std::string_view body) {
  return "mailto:" + PercentEncoding::Encode(recipient) + "?subject=" + PercentEncoding::Encode(subject) +
         "&body=" + PercentEncoding::Encode(body);
}

}  // namespace platform
