#include "engine/ui/PointerListener.h"

namespace engine {

bool PointerListener::Handles(PointerEventType type) const {
  return callbacks[static_cast<std::size_t>(type)].IsAlive();
}

void PointerListener::Call(PointerEventType type, const PointerData& data) {
  // A copy: the callback may replace itself.
  const Callback callback = callbacks[static_cast<std::size_t>(type)];
  callback.CallIfAlive(data);
}

}  // namespace engine
