#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Affine2D.h"
#include "engine/ui/Color.h"

namespace engine {

class World;

// What a camera does to the window before the world sprites draw.
enum class CameraClear {
  SolidColor,  // fills it with the background colour
  Nothing,     // leaves it (a full-view picture covers it anyway)
};

// An orthographic camera looking at the world from its object's position: the
// window shows twice the orthographic size in world units from top to bottom,
// and as much across as the window's aspect gives.
class Camera : public Component {
 public:
  // The first live camera of the scene; none.
  static Camera* Main(const World& world);

  // Half the height of the view in world units (default 5).
  float OrthographicSize() const { return orthographicSize; }
  void SetOrthographicSize(float value) { orthographicSize = value > 0.0f ? value : orthographicSize; }
  // The colour and the way the camera clears the window (default: black, filled).
  Color BackgroundColor() const { return background; }
  void SetBackgroundColor(Color value) { background = value; }
  CameraClear Clear() const { return clear; }
  void SetClear(CameraClear value) { clear = value; }

  // The size of the view in world units for a window of `pixelWidth` × `pixelHeight`.
  Vector2 ViewSize(int pixelWidth, int pixelHeight) const;
  // World point → window pixel (origin top left, y down) for that window.
  Affine2D WorldToWindow(int pixelWidth, int pixelHeight) const;

 private:
  float orthographicSize = 5.0f;
  Color background = colors::kBlack;
  CameraClear clear = CameraClear::SolidColor;
};

}  // namespace engine
