/*
 * Reads the payload through std::get_if, so a wrong kind yields a default instead of throwing.
 */
#include "kit/core/SPayload.h"

namespace Pelikit {

bool SPayload::Bool() const {
  const bool* found = std::get_if<bool>(&value);
  return found && *found;
}

std::int32_t SPayload::Int() const {
  const std::int32_t* found = std::get_if<std::int32_t>(&value);
  return found ? *found : 0;
}

const std::string& SPayload::Text() const {
  // Static, so the returned reference stays valid.
  static const std::string kEmpty;
  const std::string* found = std::get_if<std::string>(&value);
  return found ? *found : kEmpty;
}

}  // namespace Pelikit
