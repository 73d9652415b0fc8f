/*
 * Trims by narrowing the view, so the result shares the caller's characters.
 */
#include "kit/core/SUtil.h"

namespace Pelikit {

std::string_view SUtil::Trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(kWhiteSpace);
  // For " ab ", first 1 and last 2 give length 2.
  return text.substr(first, last - first + 1);
}

}  // namespace Pelikit
