#include "engine/ui/PointerListener.h"

#include <utility>

namespace engine {

void PointerListener::On(PointerEventType type, Callback callback) {
  callbacks[static_cast<std::size_t>(type)] = std::move(callback);
}

bool PointerListener::Handles(PointerEventType type) const {
  return static_cast<bool>(callbacks[static_cast<std::size_t>(type)]);
}

void PointerListener::Call(PointerEventType type, const PointerData& data) {
  // A copy: the callback may replace itself.
  if (Callback callback = callbacks[static_cast<std::size_t>(type)]) callback(data);
}

}  // namespace engine
