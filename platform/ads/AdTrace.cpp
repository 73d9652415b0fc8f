/*
 * Writes one `ad` trace event per call, and returns before building its fields while tracing is
 * off.
 */
#include "platform/ads/AdTrace.h"

#include "engine/core/Trace.h"

namespace platform {

void AdTrace::Emit(std::string_view network, AdKind kind, std::string_view action) {
  if (!engine::Trace::IsOn()) return;
  engine::Trace::Emit("ad", {{"network", network}, {"kind", AdKindName(kind)}, {"action", action}});
}

}  // namespace platform
