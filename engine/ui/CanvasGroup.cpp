/*
 * Answers opacity and input questions by walking from an object up to its root through the enabled
 * groups. The opacity query visits them all; the two yes/no queries stop at the first group that
 * says no.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Calls `visit` with each live group from `object` up to the root; stops when it returns false.
template <class Visit>
void ForEachGroup(const GameObject& object, Visit visit) {
  for (const GameObject* node = &object; node; node = node->Parent()) {
    for (std::size_t i = 0; i < node->ComponentCount(); ++i) {
      auto* group = dynamic_cast<const CanvasGroup*>(node->ComponentAt(i));
      if (group && group->IsEnabled() && !visit(*group)) return;
    }
  }
}

}  // namespace

float CanvasGroup::AlphaAt(const GameObject& object) {
  float product = 1.0f;
  // Groups of 0.5 and 0.4 give 0.2; with no group the result stays 1.
  ForEachGroup(object, [&product](const CanvasGroup& group) {
    product *= group.Alpha();
    return true;
  });
  return product;
}

bool CanvasGroup::RaycastsReach(const GameObject& object) {
  bool reach = true;
  // The assignment records the answer and also returns it, so false ends the walk.
  ForEachGroup(object, [&reach](const CanvasGroup& group) { return reach = group.BlocksRaycasts(); });
  return reach;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
  bool interactable = true;
  ForEachGroup(object, [&interactable](const CanvasGroup& group) { return interactable = group.Interactable(); });
  return interactable;
}

}  // namespace engine
