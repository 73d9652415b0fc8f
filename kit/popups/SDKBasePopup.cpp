/*
 * Gives popups their show and hide behaviour through a CanvasGroup on the root, while the object
 * itself stays active. Init must come first: it lays the root out and ends hidden. Show then makes
 * the group visible and starts the entrance on the inner panel, and Hide reverses only the group.
 */
#include "kit/popups/SDKBasePopup.h"

#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace Pelikit {
namespace {

constexpr engine::Vector3 kUnit{1.0f, 1.0f, 1.0f};
constexpr float kEntranceScale = 0.9f;
constexpr float kOvershootScale = 1.1f;
constexpr double kEntranceStep = 0.5;

}  // namespace

void SDKBasePopup::Init() {
  engine::GameObject& root = GetGameObject();
  root.SetActive(true);
  root.GetTransform().localScale = kUnit;
  root.GetTransform().localPosition = {};
  engine::RectTransform& rect = engine::RectTransform::Require(root);
  rect.SetPivot({0.5f, 0.5f});
  rect.Stretch();
  RequireGroup();
  // Hide is virtual, so a derived popup's version runs here, during Init.
  Hide();
}

void SDKBasePopup::Show(const std::any&) {
  isHide = false;
  SetActiveGroupCanvas(true);
  AnimationShow();
}

// A running entrance is not stopped; it plays on unseen.
void SDKBasePopup::Hide() {
  isHide = true;
  SetActiveGroupCanvas(false);
}

void SDKBasePopup::Clear() {}

void SDKBasePopup::OnClickedBackButton() {}

void SDKBasePopup::AnimationShow() {
  engine::GameObject* panel = pContainer.Get();
  if (!panel) return;
  engine::AnimationSystem& animation = engine::AnimationSystem::Of(GetWorld());
  // The tag belongs to this instance, so the kill below leaves other popups' entrances running.
  const std::string tag = engine::AnimationSystem::TagOf(*this);
  // Killed before the panel is shrunk: the old entrance's on-kill puts the scale back to 1,
  // and a repeated Show must start again from 0.9.
  animation.KillByTag(tag);
  panel->GetTransform().localScale = {kEntranceScale, kEntranceScale, kEntranceScale};
  // The on-kill callback can run after the panel is destroyed, so it holds a Ref and tests it
  // instead of keeping the raw pointer.
  const engine::Ref<engine::GameObject> target(panel);
  animation.CreateSequence()
      .SetId(tag)
      .SetTarget(panel)
      .Append(engine::TransformTweens::Scale(*panel, kOvershootScale, kEntranceStep))
      .Append(engine::TransformTweens::Scale(*panel, 1.0f, kEntranceStep))
      .OnKill(this, [target] {
        if (target) target->GetTransform().localScale = kUnit;
      });
}

void SDKBasePopup::SetActiveGroupCanvas(bool isAct) {
  engine::CanvasGroup& group = RequireGroup();
  // Both settings change together: with opacity alone, a hidden popup would still catch touches
  // meant for the screen below.
  group.SetBlocksRaycasts(isAct);
  group.SetAlpha(isAct ? 1.0f : 0.0f);
}

engine::CanvasGroup& SDKBasePopup::RequireGroup() {
  engine::GameObject& root = GetGameObject();
  // Looked up on each call rather than read from canvasGroup, so the switch also works before
  // Init.
  engine::CanvasGroup* group = root.GetComponent<engine::CanvasGroup>();
  if (!group) group = root.AddComponent<engine::CanvasGroup>();
  canvasGroup = group;
  return *group;
}

}  // namespace Pelikit
