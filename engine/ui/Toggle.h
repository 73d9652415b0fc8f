#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/HandlerList.h"
#include "engine/ui/Selectable.h"

namespace engine {

// An on/off switch: a click flips it; its mark graphic is drawn only while on;
// a change runs its change handlers with the new state.
class Toggle : public Selectable {
 public:
  // The change handlers, given the new state.
  HandlerList<Toggle, bool> onValueChanged;

  // The state (default off).
  bool IsOn() const { return isOn; }
  // Sets the state; the handlers run when it changes.
  void SetIsOn(bool value);
  // Sets the state without running the handlers.
  void SetIsOnWithoutNotify(bool value);

  // The graphic shown while on (a check mark).
  Graphic* Mark() const { return mark.Get(); }
  void SetMark(Graphic* graphic);

 protected:
  void OnClick() override { SetIsOn(!isOn); }

 private:
  void ShowMark();

  bool isOn = false;
  Ref<Graphic> mark;
};

}  // namespace engine
