#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Affine2D.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;

// The rectangle of a UI element, laid out against its parent's rectangle:
// anchors (fractions of the parent), a pivot (a fraction of its own size), a
// position of the pivot relative to the anchors, and a size beyond the anchors'
// span. Canvas space has its origin at the canvas centre, x right, y up.
//
// The object's Transform stays the one placement: its local position is the
// pivot's place in the parent's space (parent pivot at the origin), and its
// scale and rotation apply about the pivot. Whoever writes the local position
// directly (a tween, the driver) moves the anchored position by as much; when
// the parent's rectangle changes, the element follows its anchors.
class RectTransform : public Component {
 public:
  // Anchors as fractions of the parent's rectangle, pivot as a fraction of
  // this one's (all default to the centre, 0.5).
  Vector2 AnchorMin() const { return anchorMin; }
  Vector2 AnchorMax() const { return anchorMax; }
  Vector2 Pivot() const { return pivot; }
  void SetAnchorMin(Vector2 value);
  void SetAnchorMax(Vector2 value);
  void SetAnchors(Vector2 min, Vector2 max);
  // Moves the pivot; the rectangle moves with it (the anchored position is kept).
  void SetPivot(Vector2 value);

  // The pivot relative to the point the anchors give it.
  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(Vector2 value);
  // The size beyond the anchors' span (the size itself when both anchors meet).
  Vector2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vector2 value) { sizeDelta = value; }
  // Lower-left and upper-right corners relative to the lower-left and upper-right anchors.
  Vector2 OffsetMin() const;
  Vector2 OffsetMax() const;
  void SetOffsetMin(Vector2 value);
  void SetOffsetMax(Vector2 value);
  // Anchors at the parent's corners and both offsets zero: fills the parent.
  void Stretch();

  // The rectangle's width and height now.
  Vector2 Size() const;
  // Gives the rectangle this size under its current anchors.
  void SetSize(Vector2 size);
  // Sets one side, keeping the other.
  void SetWidth(float width);
  void SetHeight(float height);

  // The rectangle in its own space (the pivot at the origin).
  Rect LocalRect() const;
  // Own space → canvas space, through every parent.
  Affine2D CanvasPlacement() const;
  // The axis-aligned box of the rectangle in canvas space.
  Rect CanvasRect() const;
  // The centre of the rectangle in canvas space (where the driver clicks).
  Vector2 CanvasCentre() const;
  // Whether a canvas point falls inside the (possibly turned) rectangle.
  bool ContainsCanvasPoint(Vector2 point) const;
  // The canvas at the top of this element's tree; none outside a canvas.
  Canvas* RootCanvas() const;

  // The object's rectangle, added when it has none.
  static RectTransform& Require(GameObject& object);

  // Lays the element out in a parent rectangle given in the parent's own space:
  // writes the pivot's place into the local position and returns LocalRect().
  // The drawing pass calls this top-down; queries do it for the chain above.
  Rect Layout(const Rect& parentRect) const;

 private:
  struct Placement {
    Affine2D toCanvas;
    Rect rect;
  };
  // Lays out the chain from the top object down to this one.
  Placement Place() const;
  // The parent's rectangle in its own space; a point at the parent's origin
  // when the parent has no rectangle.
  Rect ParentRect() const;
  // Folds outside moves of the local position into the anchored position.
  void TakeOutsideMove() const;

  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 sizeDelta{100.0f, 100.0f};
  mutable Vector2 anchoredPosition;
  // The local position last written by Layout; anything else was an outside move.
  mutable Vector2 placed;
};

}  // namespace engine
