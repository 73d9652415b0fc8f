#pragma once

#include "engine/ui/PointerHandler.h"

namespace devconsole {

// The hidden hold area: a pointer held on it for TIME_TO_ACTIVE seconds of game time
// shows the cheat tool's button, while the finger is still down. Lifting earlier
// forgets the hold. Needs a graphic on its object to be hit (an invisible one will do).
class CheatActiveButton : public engine::PointerHandler {
 public:
  static constexpr double TIME_TO_ACTIVE = 5.0;

  // A pointer is being held on the area.
  bool isHoldDown = false;

  // Forgets any hold.
  void Reset();
  // SCheatTool's ShowCheatButton on the singleton, then Reset.
  void ActiveCheatButton();
  // How long the current hold has lasted, in seconds.
  double HeldFor() const { return cacheTime; }

  bool Handles(engine::PointerEventType type) const override;

 protected:
  void OnCreate() override { Reset(); }
  void Update() override;
  void OnPointerDown(const engine::PointerData& data) override;
  void OnPointerUp(const engine::PointerData& data) override;

 private:
  double cacheTime = 0.0;
};

}  // namespace devconsole
