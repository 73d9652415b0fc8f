#pragma once

#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Rect.h"

namespace engine {

// A 2D placement: p' = (a·x + c·y + tx, b·x + d·y + ty). Maps an element's own
// space into its parent's (and, composed, into canvas or world space).
struct Affine2D {
  float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

  // The placement a transform gives (scale, then rotation about z, then position).
  static Affine2D Of(const Transform& transform);

  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // This placement applied after `inner`.
  Affine2D Then(const Affine2D& inner) const;
  // The inverse placement; none (identity) when this one squashes space flat.
  bool Invert(Affine2D& out) const;
  // No rotation or skew: rectangles stay axis-aligned (mirroring allowed).
  bool IsAxisAligned() const { return b == 0.0f && c == 0.0f; }
  // The axis-aligned box around the image of `rect`.
  Rect Bounds(const Rect& rect) const;
  friend bool operator==(const Affine2D&, const Affine2D&) = default;
};

}  // namespace engine
