#pragma once

#include <string_view>

#include "platform/ads/AdKind.h"

namespace platform {

// The `ad` trace event of the advertising libraries: {"network", "kind", "action"}, the
// action one of load, loaded, failed, show, close, reward. Any thread.
class AdTrace {
 public:
  static void Emit(std::string_view network, AdKind kind, std::string_view action);
};

}  // namespace platform
