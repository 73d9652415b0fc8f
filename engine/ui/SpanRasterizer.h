#pragma once

#include <vector>

#include "engine/core/Vector2.h"
#include "engine/ui/Rect.h"

namespace engine {

// Scan-converts a polygon in window pixels into rows of whole pixels (a pixel
// is in when its centre is, by the even-odd rule), merging equal rows into
// taller rectangles. Plain-coloured shapes are filled from these, which the
// software renderer does far faster than triangles.
class SpanRasterizer {
 public:
  // Replaces `out` with the rectangles (x right, y down, whole pixels) of
  // `polygon` inside `clip`. Reuses `out`'s storage.
  static void Fill(const std::vector<Vector2>& polygon, const Rect& clip, std::vector<Rect>& out);
};

}  // namespace engine
