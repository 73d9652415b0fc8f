/*
 * Builds the visible outline of a rectangle, optionally rounded and partly filled, and splits it
 * into triangles. Outline makes a convex polygon first, then either clips it against one line for
 * a horizontal or vertical fill, or walks it by angle for a radial one. Triangulate fans out from
 * the first point, which works because that point sees the whole outline: it is a point of a
 * convex polygon or the centre of the sweep. Its shape must be the one the outline came from,
 * since the sprite coordinates are relative to that rectangle.
 */
#include "engine/ui/ShapeBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr int kArcSegments = 8;
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

// A convex outline on the stack: a steady frame allocates nothing.
struct Polygon {
  // Room for 44 points: a rounded outline takes 36, and a single straight cut of it adds at most
  // one more. Add drops whatever would not fit.
  std::array<Vector2, 4 * (kArcSegments + 1) + 8> points;
  int count = 0;
  void Add(Vector2 p) {
    if (count < static_cast<int>(points.size())) points[count++] = p;
  }
};

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

Polygon RoundedOutline(const Rect& rect, float cornerRadius) {
  Polygon outline;
  // Limits the radius so that opposite arcs cannot overlap: 30 asked for on a 100 by 20 rectangle
  // becomes 10. The arcs then meet at the short sides and repeat a point there, which the cuts
  // below tolerate.
  const float radius = std::min({cornerRadius, rect.width * 0.5f, rect.height * 0.5f});
  if (radius <= 0.0f) {
    outline.Add({rect.x, rect.y});
    outline.Add({rect.XMax(), rect.y});
    outline.Add({rect.XMax(), rect.YMax()});
    outline.Add({rect.x, rect.YMax()});
    return outline;
  }
  // Counter-clockwise, one quarter arc per corner.
  const Vector2 centres[4] = {{rect.XMax() - radius, rect.y + radius},
                              {rect.XMax() - radius, rect.YMax() - radius},
                              {rect.x + radius, rect.YMax() - radius},
                              {rect.x + radius, rect.y + radius}};
  for (int corner = 0; corner < 4; ++corner) {
    // Corner 0 is the lower right and runs from -90 to 0 degrees; each next corner starts where
    // the last one ended, so the arcs join in order.
    const float start = -90.0f + 90.0f * static_cast<float>(corner);
    for (int step = 0; step <= kArcSegments; ++step) {
      const float angle = (start + 90.0f * static_cast<float>(step) / kArcSegments) / kDegrees;
      outline.Add({centres[corner].x + radius * std::cos(angle), centres[corner].y + radius * std::sin(angle)});
    }
  }
  return outline;
}

// Keeps the part of `polygon` where `keep(p)` ≥ 0 (keep is linear in p).
template <class Keep>
Polygon Clip(const Polygon& polygon, Keep keep) {
  Polygon clipped;
  for (int i = 0; i < polygon.count; ++i) {
    const Vector2 p = polygon.points[i], q = polygon.points[(i + 1) % polygon.count];
    const float kp = keep(p), kq = keep(q);
    if (kp >= 0.0f) clipped.Add(p);
    // `keep` is linear, so the crossing lies at kp / (kp - kq) along the edge: values 3 and -1 put
    // it three quarters of the way to q. The differing signs rule out a zero divisor.
    if ((kp >= 0.0f) != (kq >= 0.0f)) clipped.Add(p + (q - p) * (kp / (kp - kq)));
  }
  return clipped;
}

// Flips the vertical axis: y grows upwards but v grows downwards, so the top edge gets v = 0.
Vector2 Uv(const Rect& rect, Vector2 p) { return {(p.x - rect.x) / rect.width, 1.0f - (p.y - rect.y) / rect.height}; }

Polygon LinearCut(const ShapeBuilder::Shape& shape, const Polygon& outline) {
  const Rect& r = shape.rect;
  const float f = shape.amount;
  if (shape.fill == FillMethod::Horizontal) {
    if (shape.origin == FillOrigin::Right) return Clip(outline, [&](Vector2 p) { return p.x - (r.XMax() - f * r.width); });
    // Origins other than Right fill from the left: an amount of 0.25 on a rectangle from 0 to 200
    // keeps x up to 50.
    return Clip(outline, [&](Vector2 p) { return r.x + f * r.width - p.x; });
  }
  if (shape.origin == FillOrigin::Top) return Clip(outline, [&](Vector2 p) { return p.y - (r.YMax() - f * r.height); });
  return Clip(outline, [&](Vector2 p) { return r.y + f * r.height - p.y; });
}

float StartAngle(FillOrigin origin) {
  switch (origin) {
    case FillOrigin::Right: return 0.0f;
    case FillOrigin::Top: return 90.0f;
    case FillOrigin::Left: return 180.0f;
    case FillOrigin::Bottom: return 270.0f;
  }
  return 90.0f;
}

// Radial cuts work in the rectangle's normalised space (half sizes scaled to
// 1), so that a quarter of the fill is a quarter of the rectangle.
class RadialCut {
 public:
  RadialCut(const ShapeBuilder::Shape& shape, const Polygon& outline)
      : shape(shape), centre(shape.rect.Centre()), half{shape.rect.width * 0.5f, shape.rect.height * 0.5f} {
    // Needs `centre` and `half` set already. Outline has turned away rectangles without area, so
    // neither half is zero.
    for (int i = 0; i < outline.count; ++i) normal.Add(ToNormal(outline.points[i]));
  }

  // The centre, then the outline from the start of the sweep to its end.
  void Trace(std::vector<Vector2>& out) const {
    const float sweep = shape.amount * 360.0f;
    const float start = StartAngle(shape.origin);
    const float sign = shape.direction == FillDirection::Clockwise ? -1.0f : 1.0f;
    // Outline corners inside the sweep, ordered by how far into it they lie.
    std::array<std::pair<float, Vector2>, 48> inside;
    int count = 0;
    for (int i = 0; i < normal.count; ++i) {
      const Vector2 n = normal.points[i];
      float along = sign * (std::atan2(n.y, n.x) * kDegrees - start);
      // fmod keeps the sign of its input, hence the second round. Clockwise from the top, the left
      // side at 180 degrees gives -90, which becomes 270.
      along = std::fmod(std::fmod(along, 360.0f) + 360.0f, 360.0f);
      // Both ends are left out because the ray hits supply them. Clockwise from the top with
      // amount 0.25, a square-cornered rectangle yields the centre, the top middle, the corner at
      // 45 and the right middle.
      if (along > 0.0f && along < sweep) inside[count++] = {along, n};
    }
    std::sort(inside.begin(), inside.begin() + count, [](const auto& a, const auto& b) { return a.first < b.first; });
    out.push_back(centre);
    out.push_back(FromNormal(RayHit(start)));
    for (int i = 0; i < count; ++i) out.push_back(FromNormal(inside[i].second));
    out.push_back(FromNormal(RayHit(start + sign * sweep)));
  }

 private:
  Vector2 ToNormal(Vector2 p) const { return {(p.x - centre.x) / half.x, (p.y - centre.y) / half.y}; }
  Vector2 FromNormal(Vector2 n) const { return {centre.x + n.x * half.x, centre.y + n.y * half.y}; }

  // Where the ray from the centre at `degrees` leaves the outline.
  Vector2 RayHit(float degrees) const {
    const Vector2 d{std::cos(degrees / kDegrees), std::sin(degrees / kDegrees)};
    float best = -1.0f;
    for (int i = 0; i < normal.count; ++i) {
      const Vector2 a = normal.points[i], edge = normal.points[(i + 1) % normal.count] - a;
      const float denom = Cross(d, edge);
      if (std::abs(denom) < 1e-9f) continue;
      // Solves t * d = a + u * edge. For d = (0, 1) and the top edge from (1, 1) to (-1, 1), t is
      // 1 and u is 0.5.
      const float t = Cross(a, edge) / denom, u = Cross(a, d) / denom;
      // The slack on u keeps a ray through a shared corner from slipping between two edges by
      // rounding.
      if (t >= 0.0f && u >= -1e-5f && u <= 1.0f + 1e-5f && (best < 0.0f || t < best)) best = t;
    }
    return d * std::max(best, 0.0f);
  }

  const ShapeBuilder::Shape& shape;
  Vector2 centre, half;
  Polygon normal;
};

}  // namespace

void ShapeBuilder::Outline(const Shape& shape, std::vector<Vector2>& out) {
  out.clear();
  if (shape.rect.width <= 0.0f || shape.rect.height <= 0.0f) return;
  // Without a fill the amount is ignored, so even an amount of 0 shows the whole shape.
  const float amount = shape.fill == FillMethod::None ? 1.0f : shape.amount;
  if (amount <= 0.0f) return;
  const Polygon outline = RoundedOutline(shape.rect, shape.cornerRadius);
  if (shape.fill == FillMethod::Radial360 && amount < 1.0f) {
    RadialCut(shape, outline).Trace(out);
    return;
  }
  const Polygon cut = shape.fill == FillMethod::None || amount >= 1.0f ? outline : LinearCut(shape, outline);
  out.assign(cut.points.begin(), cut.points.begin() + cut.count);
}

void ShapeBuilder::Triangulate(const Shape& shape, const std::vector<Vector2>& outline, std::vector<ShapeVertex>& out) {
  out.clear();
  // A fan from the first point: the centre of a radial cut, else a corner of a convex outline.
  for (std::size_t i = 1; i + 1 < outline.size(); ++i) {
    for (const Vector2 p : {outline[0], outline[i], outline[i + 1]}) out.push_back({p, Uv(shape.rect, p)});
  }
}

ShapeBuilder::Shape ShapeBuilder::ShapeOf(const Image& image, const Rect& rect) {
  return {rect, image.CornerRadius(), image.GetFillMethod(), image.GetFillOrigin(), image.GetFillDirection(),
          image.FillAmount()};
}

}  // namespace engine
