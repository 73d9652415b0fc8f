/*
 * Builds, chains and inverts 2D affine placements, and boxes the image of a rectangle. (a, b) is
 * the image of the x axis and (c, d) that of the y axis.
 */
#include "engine/ui/Affine2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

Affine2D Affine2D::Of(const Transform& transform) {
  const Vector3& s = transform.localScale;
  const Vector3& p = transform.localPosition;
  const float z = transform.localEulerAngles.z;
  // Unrotated transforms get exact zeros in b and c, which IsAxisAligned compares against.
  if (z == 0.0f) return {s.x, 0.0f, 0.0f, s.y, p.x, p.y};
  const double radians = z * std::numbers::pi / 180.0;
  const float cosine = static_cast<float>(std::cos(radians)), sine = static_cast<float>(std::sin(radians));
  return {cosine * s.x, sine * s.x, -sine * s.y, cosine * s.y, p.x, p.y};
}

Affine2D Affine2D::Then(const Affine2D& inner) const {
  return {a * inner.a + c * inner.b,       b * inner.a + d * inner.b,       a * inner.c + c * inner.d,
          b * inner.c + d * inner.d,       a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
}

bool Affine2D::Invert(Affine2D& out) const {
  const float det = a * d - b * c;
  if (std::abs(det) < 1e-12f) {
    out = {};
    return false;
  }
  const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  // The translation is undone through the inverted axes: scale 2 with tx 10 gives ia 0.5 and a new
  // tx of -5.
  out = {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  return true;
}

Rect Affine2D::Bounds(const Rect& rect) const {
  // After a rotation or mirroring any corner can be the extreme one, so all four are mapped.
  const Vector2 corners[4] = {Apply({rect.x, rect.y}), Apply({rect.XMax(), rect.y}), Apply({rect.x, rect.YMax()}),
                              Apply({rect.XMax(), rect.YMax()})};
  float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
  for (const Vector2& p : corners) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
