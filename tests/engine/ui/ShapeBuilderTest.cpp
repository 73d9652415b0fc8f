/*
 * Checks the triangles made for filled and rounded rectangles by their total area, and by the
 * sprite coordinates of their vertices. Each shape is outlined, triangulated and summed, so the
 * tests don't depend on how the surface is cut up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/ui/ShapeBuilder.h"

namespace engine {
namespace {

// Callers reuse one triangle vector, so the areas match only if each build replaces the earlier
// triangles.
void Build(const ShapeBuilder::Shape& shape, std::vector<ShapeVertex>& triangles) {
  std::vector<Vector2> outline;
  ShapeBuilder::Outline(shape, outline);
  ShapeBuilder::Triangulate(shape, outline, triangles);
}

// Sums half the absolute cross product of each triple, so winding doesn't matter but an overlap
// would count twice.
float Area(const std::vector<ShapeVertex>& triangles) {
  float area = 0.0f;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Vector2 a = triangles[i].position, b = triangles[i + 1].position, c = triangles[i + 2].position;
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

TEST(ShapeBuilder, AFillCoversItsShareOfTheRectangle) {
  const Rect rect{-100, -50, 200, 100};
  std::vector<ShapeVertex> triangles;
  for (FillMethod method : {FillMethod::Radial360, FillMethod::Horizontal, FillMethod::Vertical}) {
    for (FillOrigin origin : {FillOrigin::Top, FillOrigin::Right, FillOrigin::Bottom, FillOrigin::Left}) {
      for (float amount : {0.0f, 0.1f, 0.25f, 0.5f, 0.77f, 1.0f}) {
        // Horizontal and Vertical also run with origins off their own axis, such as Horizontal
        // from Top, and must still cover the share.
        Build({rect, 0.0f, method, origin, FillDirection::Clockwise, amount}, triangles);
        // Radial cuts are even in the rectangle's own proportions, so the share is exact at the
        // quarters and close to it between them.
        const float tolerance = method == FillMethod::Radial360 && std::fmod(amount * 4, 1.0f) != 0 ? 0.02f : 1e-3f;
        EXPECT_NEAR(Area(triangles) / (rect.width * rect.height), amount, tolerance)
            << static_cast<int>(method) << " from " << static_cast<int>(origin) << " at " << amount;
      }
    }
  }
}

TEST(ShapeBuilder, RoundedCornersTakeTheirArcsOffAndMapTheSprite) {
  const Rect rect{0, 0, 200, 100};
  std::vector<ShapeVertex> triangles;
  Build({rect, 20.0f}, triangles);
  // Each corner swaps a 20 × 20 square for a quarter disc. The four together lose about 343,
  // leaving about 19657; the 0.5% allows for arcs drawn as straight pieces.
  const float expected = 200 * 100 - (4 - std::numbers::pi_v<float>) * 20 * 20;
  EXPECT_NEAR(Area(triangles), expected, expected * 0.005f);
  for (const ShapeVertex& v : triangles) {
    EXPECT_NEAR(v.uv.x, v.position.x / 200, 1e-5);
    EXPECT_NEAR(v.uv.y, 1 - v.position.y / 100, 1e-5) << "v runs down the sprite";
  }
  // A radius of 500 has to be held to 50, half the shorter side.
  Build({rect, 500.0f}, triangles);
  const float roundEnds = 200 * 100 - (4 - std::numbers::pi_v<float>) * 50 * 50;
  EXPECT_NEAR(Area(triangles), roundEnds, roundEnds * 0.005f) << "a radius past half the height makes round ends";
}

}  // namespace
}  // namespace engine
