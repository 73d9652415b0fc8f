#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace devconsole {

// Lays out the active children of its object in sibling order: cells of one size in
// rows of `columns`, from the rectangle's top-left corner, left to right and then down.
// Inactive children take no cell. Runs every frame, so what a click shows or reorders
// is in place before the frame is drawn.
class StackLayout : public engine::Component {
 public:
  StackLayout(int columns, engine::Vector2 cell, engine::Vector2 spacing);

  // Places the children now.
  void Arrange();

 protected:
  void Update() override { Arrange(); }

 private:
  int columns;
  engine::Vector2 cell;
  engine::Vector2 spacing;
};

}  // namespace devconsole
