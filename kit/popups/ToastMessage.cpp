/*
 * Shows a message by running one animation sequence on the panel: a rise, then two fades side by
 * side, then Hide. ShowMesage starts with Clear, which kills the running sequence and restores the
 * resting look, so a new message can interrupt an old one at any point. The sequence carries the
 * toast's own tag, by which Clear finds it. The resting height noted in OnCreate is the base of
 * each rise.
 */
#include "kit/popups/ToastMessage.h"

#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/Tween.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "kit/core/SUtil.h"

namespace Pelikit {
namespace {

// Shares of the rise time: with a rise of 2 seconds the image fades for 1.4 and the label for 1.2.
constexpr double kImageFadeShare = 0.7;
constexpr double kLabelFadeShare = 0.6;

// Fades `graphic`'s opacity to 0 over `seconds`.
engine::Tween FadeOut(engine::Graphic& graphic, double seconds) {
  // The closures keep this raw pointer, so the graphic has to stay alive until the tween ends or
  // is killed.
  engine::Graphic* target = &graphic;
  return engine::Tween::Float(
      target, [target] { return target->Alpha(); }, [target](float alpha) { target->SetAlpha(alpha); }, 0.0f,
      seconds);
}

}  // namespace

ToastMessage::ToastMessage(engine::GameObject& panel, engine::Label& message) : pContainer(&panel), lblMess(&message) {}

void ToastMessage::OnCreate() {
  GetGameObject().SetName(std::string(SConstant::NAME_SDK_TOAST_MESSAGE));
  if (engine::Image* image = Background()) image->SetRaycastTarget(false);
  if (lblMess) lblMess->SetRaycastTarget(false);
  // Read once, before any rise has moved the panel; reading it later could catch a height in
  // mid-animation.
  if (pContainer) defaultPosY = pContainer->GetTransform().localPosition.y;
}

void ToastMessage::Init() {}

void ToastMessage::Show(const std::any&) {}

void ToastMessage::Hide() {
  Clear();
  if (pContainer) pContainer->SetActive(false);
}

void ToastMessage::Clear() {
  // The animation is stopped before anything is reset, since a tween still running would overwrite
  // the restored values.
  engine::AnimationSystem::Of(GetWorld()).KillByTag(engine::AnimationSystem::TagOf(*this));
  mySequence.Kill();
  mySequence = {};
  if (lblMess) lblMess->SetAlpha(1.0f);
  if (engine::Image* image = Background()) image->SetAlpha(1.0f);
  GetGameObject().GetTransform().localScale = {1.0f, 1.0f, 1.0f};
  if (auto* rect = GetGameObject().GetComponent<engine::RectTransform>()) {
    rect->SetOffsetMin({0.0f, 0.0f});
    rect->SetOffsetMax({0.0f, 0.0f});
  }
  if (!pContainer) return;
  if (auto* panelRect = pContainer->GetComponent<engine::RectTransform>()) panelRect->SetAnchoredPosition({0.0f, 0.0f});
}

void ToastMessage::ShowMesage(std::string_view text) {
  ShowMesage(text, SConstant::TIME_DELTA_TOAST, SConstant::MOVE_DELTA_TOAST);
}

void ToastMessage::ShowMesage(std::string_view text, double dt, float dtUp) {
  Clear();
  engine::GameObject* panel = pContainer.Get();
  if (!panel) return;
  panel->SetActive(true);
  if (lblMess) lblMess->SetText(std::string(SUtil::Trim(text)));
  engine::Vector3& position = panel->GetTransform().localPosition;
  // Keeps the x that Clear left, puts the height back to rest and zeroes z, so repeated messages
  // do not climb higher each time.
  position = {position.x, defaultPosY, 0.0f};

  engine::Sequence sequence = engine::AnimationSystem::Of(GetWorld()).CreateSequence();
  sequence.SetId(engine::AnimationSystem::TagOf(*this))
      .SetTarget(&GetGameObject())
      .Append(engine::TransformTweens::MoveLocalY(*panel, defaultPosY + dtUp, dt));
  // Both fades start when the rise ends.
  if (engine::Image* image = Background()) sequence.Insert(dt, FadeOut(*image, dt * kImageFadeShare));
  // With dt = 2 the rise runs from 0 to 2, the label fades until 3.2 and the image until 3.4, when
  // the sequence completes.
  if (lblMess) sequence.Insert(dt, FadeOut(*lblMess, dt * kLabelFadeShare));
  // Hide goes through Clear, so the faded image and label are opaque again for the next message.
  sequence.OnComplete(this, &ToastMessage::Hide);
  mySequence = sequence;
}

engine::Image* ToastMessage::Background() const {
  return pContainer ? pContainer->GetComponent<engine::Image>() : nullptr;
}

}  // namespace Pelikit
