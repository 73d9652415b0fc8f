#pragma once

#include <cstdint>
#include <vector>

namespace questions {

// A run of raw bytes: cipher input and output, Base64 payloads.
using Bytes = std::vector<std::uint8_t>;

}  // namespace questions
