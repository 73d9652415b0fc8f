#include "kit/core/SPayload.h"

#include <type_traits>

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
  static const std::string kEmpty;
  const std::string* found = std::get_if<std::string>(&value);
  return found ? *found : kEmpty;
}

nlohmann::json SPayload::ToJson() const {
  return std::visit(
      [](const auto& held) -> nlohmann::json {
        if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::monostate>) {
          return nullptr;
        } else {
          return held;
        }
      },
      value);
}

}  // namespace Pelikit
