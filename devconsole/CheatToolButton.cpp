/*
 * Moves the floating button with the pointer and brings it to rest on a screen edge. A drag
 * changes the anchored position in canvas units; the end of a drag, or a viewport change, starts a
 * routine that carries the button in screen pixels to the point SnapTarget picks. ScreenPosition
 * and PlaceAt convert between the two spaces and are inverses, so a change to one needs the same
 * change to the other. A snap uses halfSize as last measured.
 */
#include "devconsole/CheatToolButton.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace devconsole {
namespace {

constexpr engine::Vector2 kHalfCanvas = engine::Canvas::kReferenceResolution * 0.5f;

}  // namespace

CheatToolButton::CheatToolButton(engine::GameObject* popup) : pCheatPopup(popup) {}

void CheatToolButton::OnCreate() {
  popupTransform = &engine::RectTransform::Require(GetGameObject());
  if (engine::GameObject* popup = pCheatPopup.Get()) popup->SetActive(false);
}

void CheatToolButton::OnViewportDimensionsChanged() {
  // Show also comes through here, so it has an effect only once the object is active.
  if (!GetGameObject().ActiveInHierarchy()) return;
  MeasureHalfSize();
  Snap();
}

engine::Vector2 CheatToolButton::ScreenPosition() const {
  const engine::Vector2 canvas = popupTransform->CanvasCentre();
  // Canvas coordinates have their origin in the middle: a centre at (0, 0) becomes half of
  // ScreenSize.
  return (canvas + kHalfCanvas) * CanvasScale();
}

engine::Vector2 CheatToolButton::ScreenSize() const { return engine::Canvas::kReferenceResolution * CanvasScale(); }

engine::Vector2 CheatToolButton::SnapTarget(engine::Vector2 position, engine::Vector2 screen, engine::Vector2 half) {
  // The left distance is not made absolute, as the others are.
  const float left = position.x;
  const float right = std::abs(position.x - screen.x);
  const float bottom = std::abs(position.y);
  const float top = std::abs(position.y - screen.y);
  // std::clamp needs lo <= hi; a button wider than the screen rests at its middle.
  const auto keepInside = [](float value, float lo, float hi) { return lo <= hi ? std::clamp(value, lo, hi) : (lo + hi) * 0.5f; };
  // On a 1000 x 600 screen, (100, 90) has left 100 and bottom 90, so with a half size of 40 it
  // rests at (100, 40). A centre beyond the left edge has a negative left distance, which beats
  // the other three.
  if (std::min(left, right) < std::min(bottom, top)) {
    return {left < right ? half.x : screen.x - half.x, keepInside(position.y, half.y, screen.y - half.y)};
  }
  return {keepInside(position.x, half.x, screen.x - half.x), bottom < top ? half.y : screen.y - half.y};
}

bool CheatToolButton::Handles(engine::PointerEventType type) const {
  return type == engine::PointerEventType::Click || type == engine::PointerEventType::BeginDrag ||
         type == engine::PointerEventType::Drag || type == engine::PointerEventType::EndDrag;
}

void CheatToolButton::OnPointerClick(const engine::PointerData&) {
  // The flag stands from the start of a drag to its end, so a click that arrives in between does
  // not open the popup.
  if (isPopupBeingDragged) return;
  if (engine::GameObject* popup = pCheatPopup.Get()) popup->SetActive(true);
}

void CheatToolButton::OnBeginDrag(const engine::PointerData&) {
  isPopupBeingDragged = true;
  // A running snap would go on writing the position each frame and pull the button away from the
  // pointer.
  StopSnap();
}

void CheatToolButton::OnDrag(const engine::PointerData& data) {
  // Adding the distance between pointer and centre puts the centre under the pointer without
  // working out the anchors.
  popupTransform->SetAnchoredPosition(popupTransform->AnchoredPosition() + data.position - popupTransform->CanvasCentre());
}

void CheatToolButton::OnEndDrag(const engine::PointerData&) {
  Snap();
  isPopupBeingDragged = false;
}

void CheatToolButton::MeasureHalfSize() { halfSize = popupTransform->Size() * (0.5f * CanvasScale()); }

void CheatToolButton::Snap() {
  const engine::Vector2 from = ScreenPosition();
  const engine::Vector2 target = SnapTarget(from, ScreenSize(), halfSize);
  // Two movements at once would both write the position, so the old one ends first.
  StopSnap();
  moveToPosCoroutine = StartRoutine(MoveTo(from, target));
}

void CheatToolButton::StopSnap() {
  if (moveToPosCoroutine != 0) StopRoutine(moveToPosCoroutine);
  moveToPosCoroutine = 0;
}

void CheatToolButton::PlaceAt(engine::Vector2 screenPosition) {
  const engine::Vector2 canvas = screenPosition * (1.0f / CanvasScale()) - kHalfCanvas;
  popupTransform->SetAnchoredPosition(popupTransform->AnchoredPosition() + canvas - popupTransform->CanvasCentre());
}

engine::Routine CheatToolButton::MoveTo(engine::Vector2 from, engine::Vector2 target) {
  double progress = 0.0;
  // Fifteen steps of 1/60 s reach the end, whatever the rounding of their sum.
  while (progress + engine::kTimeEpsilon < 1.0) {
    progress += kSnapSpeed * GetWorld().GetTime().unscaledDeltaTime;
    // The last step uses exactly 1, so the button lands on the target itself and not a rounding
    // error short of it.
    const float p = progress + engine::kTimeEpsilon >= 1.0 ? 1.0f : static_cast<float>(std::max(progress, 0.0));
    PlaceAt(from + (target - from) * p);
    co_await engine::NextFrame{};
  }
  // IsSnapping reads this id, and StopSnap must not be left with the id of a finished routine.
  moveToPosCoroutine = 0;
}

float CheatToolButton::CanvasScale() const {
  const engine::Canvas* canvas = popupTransform->RootCanvas();
  return canvas ? canvas->ScaleFactor() : GetWorld().GetScreen().Scale();
}

}  // namespace devconsole
