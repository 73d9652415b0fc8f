/*
 * Turns anchors, pivot, anchored position and size delta into a local position and a rectangle,
 * and carries that rectangle into root space. Setters that affect the position first fold in any
 * direct write of the local position, change their field, then call Layout, which writes the
 * position and remembers it in `placed`. Sizes come from LocalRect, which climbs the parents
 * without moving anything. Root-space queries go through Place, which lays out the chain from the
 * top because a rectangle depends on its parent's.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vector2 Ones() { return {1.0f, 1.0f}; }

}  // namespace

RectTransform& RectTransform::Require(GameObject& object) {
  if (auto* own = object.GetComponent<RectTransform>()) return *own;
  return *object.AddComponent<RectTransform>();
}

void RectTransform::SetAnchorMin(Vector2 value) { SetAnchors(value, anchorMax); }

void RectTransform::SetAnchorMax(Vector2 value) { SetAnchors(anchorMin, value); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  TakeOutsideMove();
  anchorMin = min;
  anchorMax = max;
  Layout(ParentRect());
}

void RectTransform::SetPivot(Vector2 value) {
  TakeOutsideMove();
  pivot = value;
  Layout(ParentRect());
}

Vector2 RectTransform::AnchoredPosition() const {
  TakeOutsideMove();
  return anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
  // Settles an earlier outside move first; otherwise Layout would find it afterwards and add it to
  // the new value.
  TakeOutsideMove();
  anchoredPosition = value;
  Layout(ParentRect());
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - Scale(sizeDelta, pivot); }

Vector2 RectTransform::OffsetMax() const { return AnchoredPosition() + Scale(sizeDelta, Ones() - pivot); }

void RectTransform::SetOffsetMin(Vector2 value) {
  // OffsetMin() has folded in outside moves, so the plain field is current below. With pivot 0.5,
  // raising the left offset by 10 takes 10 off the width and moves the pivot right by 5, so the
  // right edge stays.
  const Vector2 change = value - OffsetMin();
  sizeDelta = sizeDelta - change;
  SetAnchoredPosition(anchoredPosition + Scale(change, Ones() - pivot));
}

void RectTransform::SetOffsetMax(Vector2 value) {
  const Vector2 change = value - OffsetMax();
  sizeDelta = sizeDelta + change;
  SetAnchoredPosition(anchoredPosition + Scale(change, pivot));
}

void RectTransform::Stretch() {
  TakeOutsideMove();
  anchorMin = {0.0f, 0.0f};
  anchorMax = {1.0f, 1.0f};
  sizeDelta = {0.0f, 0.0f};
  anchoredPosition = {0.0f, 0.0f};
  Layout(ParentRect());
}

Vector2 RectTransform::Size() const { return LocalRect().Size(); }

// Solves LocalRect()'s sum for the size delta: 300 wide in a 400 wide parent with anchors 0 and 1
// gives -100. The pivot's place does not depend on it, so no layout follows.
void RectTransform::SetSize(Vector2 size) { sizeDelta = size - Scale(ParentRect().Size(), anchorMax - anchorMin); }

void RectTransform::SetWidth(float width) { SetSize({width, Size().y}); }

void RectTransform::SetHeight(float height) { SetSize({Size().x, height}); }

Rect RectTransform::LocalRect() const {
  const Vector2 size = Scale(ParentRect().Size(), anchorMax - anchorMin) + sizeDelta;
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::Layout(const Rect& parentRect) const {
  // Must precede the write below, which would erase a move made since the last layout.
  TakeOutsideMove();
  const Vector2 span = anchorMax - anchorMin;
  const Vector2 size = Scale(parentRect.Size(), span) + sizeDelta;
  // The pivot also picks the point between the anchors: anchors 0 and 1 with pivot 0.25, in a
  // parent 400 wide starting at -200, give -100.
  const Vector2 anchorPoint = parentRect.Min() + Scale(parentRect.Size(), anchorMin + Scale(span, pivot));
  placed = anchorPoint + anchoredPosition;
  Vector3& local = GetGameObject().GetTransform().localPosition;
  local.x = placed.x;
  local.y = placed.y;
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

namespace {

// Lays out `node`'s chain from the top down: its rectangle and its placement in root space.
void PlaceChain(const GameObject& node, Affine2D& toRoot, Rect& rect) {
  if (const GameObject* parent = node.Parent()) PlaceChain(*parent, toRoot, rect);
  else rect = {};
  const auto* own = node.GetComponent<RectTransform>();
  // An object without a RectTransform resets the rectangle to a point, so its children see a
  // parent of zero size.
  rect = own ? own->Layout(rect) : Rect{};
  toRoot = toRoot.Then(Affine2D::Of(node.GetTransform()));
}

}  // namespace

RectTransform::Placement RectTransform::Place() const {
  Placement placement;
  PlaceChain(GetGameObject(), placement.toCanvas, placement.rect);
  return placement;
}

Affine2D RectTransform::CanvasPlacement() const { return Place().toCanvas; }

Rect RectTransform::CanvasRect() const {
  const Placement placement = Place();
  return placement.toCanvas.Bounds(placement.rect);
}

Vector2 RectTransform::CanvasCentre() const {
  const Placement placement = Place();
  return placement.toCanvas.Apply(placement.rect.Centre());
}

bool RectTransform::ContainsCanvasPoint(Vector2 point) const {
  const Placement placement = Place();
  Affine2D inverse;
  // A flattened placement, such as one with a zero scale, has no inverse and contains no point.
  if (!placement.toCanvas.Invert(inverse)) return false;
  return placement.rect.Contains(inverse.Apply(point));
}

Canvas* RectTransform::RootCanvas() const {
  Canvas* found = nullptr;
  for (const GameObject* node = &GetGameObject(); node; node = node->Parent()) {
    // No early exit: the last canvas met on the way up is the topmost.
    if (auto* canvas = node->GetComponent<Canvas>()) found = canvas;
  }
  return found;
}

Rect RectTransform::ParentRect() const {
  const GameObject* parent = GetGameObject().Parent();
  const auto* rect = parent ? parent->GetComponent<RectTransform>() : nullptr;
  return rect ? rect->LocalRect() : Rect{};
}

void RectTransform::TakeOutsideMove() const {
  const Vector3& local = GetGameObject().GetTransform().localPosition;
  if (local.x == placed.x && local.y == placed.y) return;
  anchoredPosition = anchoredPosition + Vector2{local.x - placed.x, local.y - placed.y};
  // Taking `placed` along keeps a move from counting twice: from 10 to 15 adds 5 once.
  placed = {local.x, local.y};
}

}  // namespace engine
