#pragma once

#include <memory>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace engine {

class Sprite;

// How much of an image shows: all of it, or a part that grows with the fill amount.
enum class FillMethod { None, Horizontal, Vertical, Radial360 };
// Where a fill starts: Left or Right for horizontal, Bottom or Top for vertical,
// any side for radial (the sweep starts at the middle of that side).
enum class FillOrigin { Bottom, Right, Top, Left };
enum class FillDirection { Clockwise, CounterClockwise };

// A sprite, or a plain coloured rectangle when it has none, drawn in its
// element's rectangle, tinted by its colour. A plain panel may have rounded
// corners. The fill amount (0 to 1) shows part of it, with the fill method.
class Image : public Graphic {
 public:
  const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
  // Shows `value`; none makes a plain coloured rectangle.
  void SetSprite(std::shared_ptr<Sprite> value) { sprite = std::move(value); }
  // Shows the PNG resource at `resourcePath` ("Textures/icon", without ".png"),
  // through the UI system's cache. False, with a logged warning, when there is
  // no such picture or no UI system; the sprite is then left as it was.
  bool SetSprite(std::string_view resourcePath);
  // Makes the rectangle the sprite's size in pixels (one pixel per canvas unit).
  void SetNativeSize();

  // How the fill amount cuts the image (default: not at all).
  FillMethod GetFillMethod() const { return fillMethod; }
  // Also resets the origin to the method's own: radial from the top (clockwise),
  // horizontal from the left, vertical from the bottom.
  void SetFillMethod(FillMethod value);
  // Where the fill starts, and which way a radial fill turns (default clockwise).
  FillOrigin GetFillOrigin() const { return fillOrigin; }
  void SetFillOrigin(FillOrigin value) { fillOrigin = value; }
  FillDirection GetFillDirection() const { return fillDirection; }
  void SetFillDirection(FillDirection value) { fillDirection = value; }
  // How much shows, 0 to 1 (default 1).
  float FillAmount() const { return fillAmount; }
  // Clamped to [0, 1].
  void SetFillAmount(float value);

  // Radius of rounded corners in canvas units (0: square corners).
  float CornerRadius() const { return cornerRadius; }
  void SetCornerRadius(float value) { cornerRadius = value > 0.0f ? value : 0.0f; }

 private:
  std::shared_ptr<Sprite> sprite;
  FillMethod fillMethod = FillMethod::None;
  FillOrigin fillOrigin = FillOrigin::Top;
  FillDirection fillDirection = FillDirection::Clockwise;
  float fillAmount = 1.0f;
  float cornerRadius = 0.0f;
};

}  // namespace engine
