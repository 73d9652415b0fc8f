/*
 * Writes a trace event when pointer input goes on or off, if tracing is on.
 */
#include "engine/ui/PointerInput.h"

#include "engine/core/Trace.h"

namespace engine {

void PointerInput::OnEnable() {
  if (Trace::IsOn()) Trace::Emit("input", {{"value", true}});
}

void PointerInput::OnDisable() {
  if (Trace::IsOn()) Trace::Emit("input", {{"value", false}});
}

}  // namespace engine
