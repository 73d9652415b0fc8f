#pragma once

#include "engine/ui/HandlerList.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A pressable element: a click (pointer down and up on it) runs its click
// handlers, while it is interactable ("pressable"). Handlers that throw are
// logged and the frame goes on.
class Button : public Selectable {
 public:
  using Clicks = HandlerList<>;

  // Adds a click handler, run after those added before it.
  Clicks::Id AddOnClick(Clicks::Handler handler) { return clicks.Add(std::move(handler)); }
  // Removes the handler with that id; removes them all; counts them.
  void RemoveOnClick(Clicks::Id id) { clicks.Remove(id); }
  void RemoveAllOnClick() { clicks.RemoveAll(); }
  std::size_t OnClickCount() const { return clicks.Count(); }

  // Runs the click handlers as a click would, when the button is interactable.
  void Click();

 protected:
  void OnClick() override;

 private:
  Clicks clicks;
};

}  // namespace engine
