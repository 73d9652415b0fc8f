#pragma once

#include <vector>

#include "engine/core/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace engine {

// A corner of a drawn triangle: where it lies in the element's own space and
// which point of the sprite it shows (u right, v down, both 0 to 1).
struct ShapeVertex {
  Vector2 position;
  Vector2 uv;
};

// The visible part of an image: its rectangle, with rounded corners when
// asked, cut by its fill; as a polygon or as triangles. Pure geometry.
class ShapeBuilder {
 public:
  // What to cover.
  struct Shape {
    Rect rect;
    float cornerRadius = 0.0f;
    FillMethod fill = FillMethod::None;
    FillOrigin origin = FillOrigin::Top;
    FillDirection direction = FillDirection::Clockwise;
    float amount = 1.0f;
    friend bool operator==(const Shape&, const Shape&) = default;
  };

  // Replaces `out` with the outline of what shows of `shape`: a simple
  // polygon, starting at the centre for a partial radial fill; empty when
  // nothing shows. Reuses `out`'s storage.
  static void Outline(const Shape& shape, std::vector<Vector2>& out);
  // Replaces `out` with triangles covering an outline of `shape` (a fan),
  // three vertices each, with the sprite coordinates of `shape`'s rectangle.
  static void Triangulate(const Shape& shape, const std::vector<Vector2>& outline, std::vector<ShapeVertex>& out);
  // The same with an image's own settings.
  static Shape ShapeOf(const Image& image, const Rect& rect);
};

}  // namespace engine
