#pragma once

#include <array>
#include <concepts>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

// A pointer handler made of callbacks, one per event type: it takes exactly the
// event types that have a live one. For elements that react without being a widget
// (a hold area, a draggable button). Each callback names its owner and is dropped
// once that owner is destroyed:
//   area->On(PointerEventType::Down, this, [this](const PointerData& data) { ... });
class PointerListener : public PointerHandler {
 public:
  using Callback = Delegate<const PointerData&>;

  // Sets the callback of `type` from `parts` (receiver and method, owner and
  // function, or a Callback); an empty Callback clears it.
  template <class... Parts>
    requires std::constructible_from<Callback, Parts...>
  void On(PointerEventType type, Parts&&... parts) {
    callbacks[static_cast<std::size_t>(type)] = Callback(std::forward<Parts>(parts)...);
  }
  bool Handles(PointerEventType type) const override;

 protected:
  void OnPointerDown(const PointerData& data) override { Call(PointerEventType::Down, data); }
  void OnPointerUp(const PointerData& data) override { Call(PointerEventType::Up, data); }
  void OnPointerClick(const PointerData& data) override { Call(PointerEventType::Click, data); }
  void OnBeginDrag(const PointerData& data) override { Call(PointerEventType::BeginDrag, data); }
  void OnDrag(const PointerData& data) override { Call(PointerEventType::Drag, data); }
  void OnEndDrag(const PointerData& data) override { Call(PointerEventType::EndDrag, data); }

 private:
  void Call(PointerEventType type, const PointerData& data);

  std::array<Callback, 6> callbacks;
};

}  // namespace engine
