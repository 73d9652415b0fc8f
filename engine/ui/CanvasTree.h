#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Affine2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Walks the active elements of every canvas in drawing order: roots in order,
// a parent before its children, siblings in order (so a later element is in
// front of an earlier one), laying each out on the way down.
class CanvasTree {
 public:
  // One element as the walk finds it.
  struct Node {
    GameObject& object;
    const Affine2D& toCanvas;  // own space → canvas space
    const Rect& rect;          // the rectangle in own space
    float alpha;               // the product of the group opacities down to here
    bool raycastable;          // no group on the way stops raycasts
  };

  // Calls `visit(node)` for each element; a false return skips its children.
  template <class Visit>
  static void Walk(const World& world, Visit&& visit) {
    for (std::size_t i = 0; i < world.RootCount(); ++i) {
      GameObject& root = *world.Root(i);
      const Canvas* canvas = root.GetComponent<Canvas>();
      if (!canvas || !canvas->IsEnabled() || !root.ActiveInHierarchy()) continue;
      WalkNode(root, Affine2D{}, Rect{}, 1.0f, true, visit);
    }
  }

 private:
  template <class Visit>
  static void WalkNode(GameObject& object, const Affine2D& parentToCanvas, const Rect& parentRect, float alpha,
                       bool raycastable, Visit& visit) {
    if (!object.ActiveSelf() || object.IsDestroyQueued()) return;
    Rect rect;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
      Component* component = object.ComponentAt(i);
      if (auto* rectTransform = dynamic_cast<RectTransform*>(component)) {
        rect = rectTransform->Layout(parentRect);
      } else if (auto* group = dynamic_cast<CanvasGroup*>(component); group && group->IsEnabled()) {
        alpha *= group->Alpha();
        raycastable = raycastable && group->BlocksRaycasts();
      }
    }
    const Affine2D toCanvas = parentToCanvas.Then(Affine2D::Of(object.GetTransform()));
    if (!visit(Node{object, toCanvas, rect, alpha, raycastable})) return;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
      WalkNode(*object.Child(i), toCanvas, rect, alpha, raycastable, visit);
    }
  }
};

}  // namespace engine
