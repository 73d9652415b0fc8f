/*
 * Ties key names to a button's object, and signs the binding in and out of the World's KeyRouter
 * as it is enabled and disabled.
 */
#include "game/KeyBinding.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/KeyRouter.h"

KeyBinding& KeyBinding::Bind(engine::Button& button, std::initializer_list<std::string_view> keys) {
  engine::GameObject& object = button.GetGameObject();
  KeyBinding* binding = object.GetComponent<KeyBinding>();
  if (!binding) binding = object.AddComponent<KeyBinding>();
  for (std::string_view key : keys) {
    // Keys already held are skipped, so binding "return" twice to one button keeps a single entry.
    if (!binding->Binds(key)) binding->keys.emplace_back(key);
  }
  return *binding;
}

bool KeyBinding::Binds(std::string_view key) const {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

engine::Button* KeyBinding::Target() const { return GetGameObject().GetComponent<engine::Button>(); }

void KeyBinding::OnEnable() {
  // The router must already be a service at this point; a binding enabled earlier stays unlisted
  // until it is enabled again.
  if (KeyRouter* router = GetWorld().GetService<KeyRouter>()) router->Add(*this);
}

void KeyBinding::OnDisable() {
  if (KeyRouter* router = GetWorld().GetService<KeyRouter>()) router->Remove(*this);
}
