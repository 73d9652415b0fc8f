/*
 * Times a press by summing frame deltas: a Down event sets the flag, Update adds time while it is
 * set, and reaching the mark or an Up event ends in Reset, so the next hold counts from zero.
 */
#include "devconsole/CheatActiveButton.h"

#include "devconsole/SCheatTool.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace devconsole {

void CheatActiveButton::Reset() {
  cacheTime = 0.0;
  isHoldDown = false;
}

void CheatActiveButton::ActiveCheatButton() {
  if (SCheatTool* tool = SCheatTool::Instance()) tool->ShowCheatButton();
  // Clears the flag as well, so a finger that stays down triggers this once and not again on later
  // frames.
  Reset();
}

bool CheatActiveButton::Handles(engine::PointerEventType type) const {
  return type == engine::PointerEventType::Down || type == engine::PointerEventType::Up;
}

void CheatActiveButton::Update() {
  if (!isHoldDown) return;
  cacheTime += GetWorld().GetTime().deltaTime;
  // Sums of fixed steps land on the frame that reaches the mark.
  if (cacheTime + engine::kTimeEpsilon >= TIME_TO_ACTIVE) ActiveCheatButton();
}

void CheatActiveButton::OnPointerDown(const engine::PointerData&) { isHoldDown = true; }

void CheatActiveButton::OnPointerUp(const engine::PointerData&) {
  if (isHoldDown) Reset();
}

}  // namespace devconsole
