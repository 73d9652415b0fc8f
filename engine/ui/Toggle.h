#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/HandlerList.h"
#include "engine/ui/Selectable.h"

namespace engine {

// An on/off switch: a click flips it; its mark graphic is drawn only while on;
// a change runs its change handlers with the new state.
class Toggle : public Selectable {
 public:
  using Changes = HandlerList<bool>;

  // The state (default off).
  bool IsOn() const { return isOn; }
  // Sets the state; the handlers run when it changes.
  void SetIsOn(bool value);
  // Sets the state without running the handlers.
  void SetIsOnWithoutNotify(bool value);

  // The graphic shown while on (a check mark).
  Graphic* Mark() const { return mark.Get(); }
  void SetMark(Graphic* graphic);

  // Adds a change handler (the new state); RemoveAll drops every one.
  Changes::Id AddOnValueChanged(Changes::Handler handler) { return changes.Add(std::move(handler)); }
  void RemoveAllOnValueChanged() { changes.RemoveAll(); }

 protected:
  void OnClick() override { SetIsOn(!isOn); }

 private:
  void ShowMark();

  bool isOn = false;
  Ref<Graphic> mark;
  Changes changes;
};

}  // namespace engine
