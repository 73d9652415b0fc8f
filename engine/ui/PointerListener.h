#pragma once

#include <array>
#include <functional>

#include "engine/ui/PointerHandler.h"

namespace engine {

// A pointer handler made of callbacks, one per event type: it takes exactly the
// event types that have one. For elements that react without being a widget
// (a hold area, a draggable button).
class PointerListener : public PointerHandler {
 public:
  using Callback = std::function<void(const PointerData&)>;

  // Sets (or with an empty callback, clears) the callback of `type`.
  void On(PointerEventType type, Callback callback);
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
