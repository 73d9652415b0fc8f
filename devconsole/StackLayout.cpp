/*
 * Computes each active child's cell from a running index and writes its anchors, pivot, size and
 * position.
 */
#include "devconsole/StackLayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace devconsole {

// At least one column, since Arrange divides by the count.
StackLayout::StackLayout(int columnCount, engine::Vector2 cellSize, engine::Vector2 gap)
    : columns(std::max(1, columnCount)), cell(cellSize), spacing(gap) {}

void StackLayout::Arrange() {
  engine::GameObject& object = GetGameObject();
  const engine::Vector2 size = engine::RectTransform::Require(object).Size();
  int index = 0;
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    engine::GameObject& child = *object.Child(i);
    if (!child.ActiveSelf()) continue;
    // With 2 columns, index 3 falls in column 1, row 1.
    const int column = index % columns;
    const int row = index / columns;
    ++index;
    engine::RectTransform& rect = engine::RectTransform::Require(child);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(cell);
    // Offsets run from the parent's centre, y upwards: size 400x300, cell 100x40, gap 10, column
    // 1, row 0 gives (-40, 130).
    rect.SetAnchoredPosition({-size.x * 0.5f + column * (cell.x + spacing.x) + cell.x * 0.5f,
                              size.y * 0.5f - row * (cell.y + spacing.y) - cell.y * 0.5f});
  }
}

}  // namespace devconsole
