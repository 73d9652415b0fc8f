#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Opacity and input switches for a whole subtree. Each enabled group on an
// object or its ancestors counts: opacities multiply; a group that does not
// block raycasts lets the pointer through its subtree to what lies behind; a
// group that is not interactable makes the subtree's widgets ignore presses
// (they still stop the pointer).
class CanvasGroup : public Component {
 public:
  // The group's opacity (default 1), raycast blocking and interactability (default on).
  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = value; }
  bool BlocksRaycasts() const { return blocksRaycasts; }
  void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }
  bool Interactable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }

  // The product of the opacities of the groups on `object` and above it.
  static float AlphaAt(const GameObject& object);
  // Whether every group on `object` and above it blocks raycasts.
  static bool RaycastsReach(const GameObject& object);
  // Whether every group on `object` and above it is interactable.
  static bool InteractableAt(const GameObject& object);

 private:
  float alpha = 1.0f;
  bool blocksRaycasts = true;
  bool interactable = true;
};

}  // namespace engine
