#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "engine/ui/PointerHandler.h"

namespace engine {
class RectTransform;
}

namespace devconsole {

// The floating cheat button: a drag carries it anywhere, releasing it snaps it to the
// nearest edge of the screen in a quarter of a second of real time, and a tap (a press
// and release without a drag) opens the method-invocation popup.
//
// Screen positions are window pixels from the lower-left corner of the area the canvas
// covers, y up; the screen is that area, so the button never rests outside what is drawn.
class CheatToolButton : public engine::PointerHandler {
 public:
  // Snap progress made per real second: the movement takes a quarter of a second.
  static constexpr float kSnapSpeed = 4.0f;

  // `popup` is the method-invocation popup, hidden as the button is created.
  explicit CheatToolButton(engine::GameObject* popup);

  // The method-invocation popup.
  engine::Ref<engine::GameObject> pCheatPopup;

  // While the button is active: measures its half size again and snaps to an edge.
  void OnViewportDimensionsChanged();
  // OnViewportDimensionsChanged.
  void Show() { OnViewportDimensionsChanged(); }
  // Forgets a drag in progress.
  void Hide() { isPopupBeingDragged = false; }

  // Half the button's size in screen pixels, as last measured.
  engine::Vector2 HalfSize() const { return halfSize; }
  // The button's centre in screen pixels.
  engine::Vector2 ScreenPosition() const;
  // The screen's width and height in pixels.
  engine::Vector2 ScreenSize() const;
  // Whether a snap movement is under way.
  bool IsSnapping() const { return moveToPosCoroutine != 0; }

  // Where a button of `half` size at `position` on a `screen` comes to rest: the nearest
  // edge, a tie between the nearest side and the nearest of top and bottom going to the
  // top or bottom; along the edge it stays where it was, kept inside the screen.
  static engine::Vector2 SnapTarget(engine::Vector2 position, engine::Vector2 screen, engine::Vector2 half);

  bool Handles(engine::PointerEventType type) const override;

 protected:
  void OnCreate() override;
  void Start() override { MeasureHalfSize(); }
  void OnPointerClick(const engine::PointerData& data) override;
  void OnBeginDrag(const engine::PointerData& data) override;
  void OnDrag(const engine::PointerData& data) override;
  void OnEndDrag(const engine::PointerData& data) override;

 private:
  void MeasureHalfSize();
  void Snap();
  void StopSnap();
  void PlaceAt(engine::Vector2 screenPosition);
  engine::Routine MoveTo(engine::Vector2 from, engine::Vector2 target);
  // Window pixels per canvas unit.
  float CanvasScale() const;

  engine::RectTransform* popupTransform = nullptr;
  engine::Vector2 halfSize;
  bool isPopupBeingDragged = false;
  engine::RoutineId moveToPosCoroutine = 0;
};

}  // namespace devconsole
