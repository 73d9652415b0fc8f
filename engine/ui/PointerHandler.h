#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerData.h"

namespace engine {

// A component that takes pointer events. An event goes to the front-most
// element under the pointer that accepts input, then bubbles up from it to the
// first object carrying a live handler for that event type; every such handler
// on that object gets it. The UI system calls the hooks; each is guarded.
class PointerHandler : public Component {
 public:
  // Whether this component takes events of `type`.
  virtual bool Handles(PointerEventType type) const = 0;

 protected:
  friend class UiSystem;

  virtual void OnPointerDown(const PointerData& /*data*/) {}
  virtual void OnPointerUp(const PointerData& /*data*/) {}
  virtual void OnPointerClick(const PointerData& /*data*/) {}
  virtual void OnBeginDrag(const PointerData& /*data*/) {}
  virtual void OnDrag(const PointerData& /*data*/) {}
  virtual void OnEndDrag(const PointerData& /*data*/) {}
};

}  // namespace engine
