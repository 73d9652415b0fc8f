/*
 * Cuts a type's full name down to the part after its last dot; a name without a dot is returned
 * whole.
 */
#include "devconsole/CheatType.h"

namespace devconsole {

std::string CheatType::ShortName() const {
  const std::size_t dot = fullName.rfind('.');
  return dot == std::string::npos ? fullName : fullName.substr(dot + 1);
}

}  // namespace devconsole
