#pragma once

#include <any>

#include "engine/core/Component.h"

namespace Pelikit {

// The four-step protocol of every kit and game UI element (popups, toast, container,
// panels): made once, then shown with data and hidden any number of times.
class SBaseElement : public engine::Component {
 public:
  // Once, after the element has been made and placed.
  virtual void Init() = 0;
  // Shows the element; `data` is whatever the element expects (often nothing).
  virtual void Show(const std::any& data) = 0;
  // Hides the element.
  virtual void Hide() = 0;
  // Drops what the last Show left behind.
  virtual void Clear() = 0;
};

}  // namespace Pelikit
