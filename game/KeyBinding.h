#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Button;
}

// Keyboard keys that press the button on the same object, through its own click
// handlers, as the pointer would: only while the button is interactable, the UI's
// pointer input is on, and the button's centre is not covered by anything in front of
// it. When several bound buttons qualify for one key, the one drawn in front wins.
// The KeyRouter of the World does the pressing; a binding without one does nothing.
class KeyBinding : public engine::Component {
 public:
  // Adds a binding of `keys` (lower-case key names: "return", "escape", "1",
  // "keypad 1") to `button`'s object, or adds the keys to the binding it has.
  static KeyBinding& Bind(engine::Button& button, std::initializer_list<std::string_view> keys);

  // The keys bound.
  const std::vector<std::string>& Keys() const { return keys; }
  // Whether `key` is one of them.
  bool Binds(std::string_view key) const;
  // The button on the same object; none.
  engine::Button* Target() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<std::string> keys;
};
