#pragma once

#include <any>

#include "kit/core/SBaseElement.h"

namespace Pelikit {

// The kit's popup container: the last child of the scene's root canvas, so that every
// kit popup and the toast draw above the game's screens. It holds them and nothing else.
class SContainer : public SBaseElement {
 public:
  // Unscaled at the parent's origin, stretched over the parent with no offsets; the size
  // of the canvas's reference resolution when the scene has a canvas.
  void Init() override;
  // No effect.
  void Show(const std::any& data) override;
  // No effect.
  void Hide() override;
  // No effect.
  void Clear() override;

 protected:
  // Names the object "SDK_CONTAINER".
  void OnCreate() override;
};

}  // namespace Pelikit
