/*
 * Turns a polygon into pixel-aligned rectangles within a clip, with y growing downwards. Each row
 * is sampled at its centre line, the sorted edge crossings are paired into spans, and a row whose
 * spans match those above extends those rectangles instead of adding new ones.
 */
#include "engine/ui/SpanRasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

void SpanRasterizer::Fill(const std::vector<Vector2>& polygon, const Rect& clip, std::vector<Rect>& out) {
  out.clear();
  if (polygon.size() < 3) return;
  float top = polygon[0].y, bottom = polygon[0].y;
  for (const Vector2& p : polygon) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  const int firstRow = static_cast<int>(std::floor(std::max(top, clip.y)));
  const int endRow = static_cast<int>(std::ceil(std::min(bottom, clip.YMax())));
  const float left = clip.x, right = clip.XMax();
  std::array<float, 64> crossings;
  // How many rectangles the previous row added (the ones a same-shaped row may extend).
  std::size_t previousFrom = 0, previousCount = 0;
  for (int row = firstRow; row < endRow; ++row) {
    const float y = static_cast<float>(row) + 0.5f;
    std::size_t count = 0;
    for (std::size_t i = 0; i < polygon.size() && count < crossings.size(); ++i) {
      const Vector2 p = polygon[i], q = polygon[(i + 1) % polygon.size()];
      // Counting an end on the line as above it makes a corner there count once and skips level
      // edges, so the division below never meets zero and crossings come in pairs.
      if ((p.y <= y) == (q.y <= y)) continue;
      crossings[count++] = p.x + (y - p.y) * (q.x - p.x) / (q.y - p.y);
    }
    std::sort(crossings.begin(), crossings.begin() + count);
    const std::size_t rowFrom = out.size();
    for (std::size_t i = 0; i + 1 < count; i += 2) {
      // A pixel belongs to the span when its centre does: crossings 2.3 and 7.6 give x0 = 2 and x1
      // = 8, pixels 2 to 7.
      const float x0 = std::ceil(std::clamp(crossings[i], left, right) - 0.5f);
      const float x1 = std::ceil(std::clamp(crossings[i + 1], left, right) - 0.5f);
      if (x1 > x0) out.push_back({x0, static_cast<float>(row), x1 - x0, 1.0f});
    }
    const std::size_t rowCount = out.size() - rowFrom;
    // A row shaped like the one above it only makes the rectangles above taller.
    bool same = rowCount == previousCount && rowCount > 0;
    for (std::size_t i = 0; same && i < rowCount; ++i) {
      const Rect& above = out[previousFrom + i];
      const Rect& here = out[rowFrom + i];
      same = above.x == here.x && above.width == here.width && above.YMax() == here.y;
    }
    if (same) {
      for (std::size_t i = 0; i < rowCount; ++i) out[previousFrom + i].height += 1.0f;
      // `previousFrom` stays put, so the next row compares against the rectangles just made
      // taller.
      out.resize(rowFrom);
      continue;
    }
    previousFrom = rowFrom;
    previousCount = rowCount;
  }
}

}  // namespace engine
