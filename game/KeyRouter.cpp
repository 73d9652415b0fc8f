/*
 * Turns keys that went down into a button click once per frame. Enabled bindings sit in a shared
 * list; Route picks those with a pressed key, drops the ones Reachable refuses, and compares the
 * draw positions of the rest. At most one button is clicked per frame, even when several keys go
 * down together.
 */
#include "game/KeyRouter.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/KeyBinding.h"

namespace {

// Whether `object` is `ancestor` or lies below it.
bool IsWithin(const engine::GameObject* object, const engine::GameObject& ancestor) {
  for (; object; object = object->Parent()) {
    if (object == &ancestor) return true;
  }
  return false;
}

// The sibling indices from the root down to `object`: compared in order, the larger is
// drawn later, in front.
std::vector<std::size_t> DrawPosition(const engine::GameObject& object) {
  std::vector<std::size_t> position;
  for (const engine::GameObject* at = &object; at; at = at->Parent()) position.push_back(at->SiblingIndex());
  // The walk runs from the object up, so the list is turned round to compare the root first. {0,
  // 2, 5} then beats {0, 2, 3}, and a child's {0, 2, 5, 1} beats its parent's {0, 2, 5}, because a
  // longer list with the same start is the larger.
  std::reverse(position.begin(), position.end());
  return position;
}

}  // namespace

KeyRouter& KeyRouter::Install(engine::World& world) {
  // Returning early keeps a single hook; a second one would route the same keys twice in a frame.
  if (KeyRouter* existing = world.GetService<KeyRouter>()) return *existing;
  KeyRouter& router = world.AddService(std::make_unique<KeyRouter>(world));
  world.AddFrameHook(engine::FramePhase::Input, [&router] { router.Route(); });
  return router;
}

void KeyRouter::Add(KeyBinding& binding) { bindings.emplace_back(&binding); }

void KeyRouter::Remove(KeyBinding& binding) {
  // Entries whose binding has been destroyed are swept out along with the one asked for.
  std::erase_if(bindings, [&binding](const engine::Ref<KeyBinding>& held) { return !held || held.Get() == &binding; });
}

bool KeyRouter::Reachable(const KeyBinding& binding) const {
  engine::Button* button = binding.Target();
  auto* ui = world.GetService<engine::UiSystem>();
  if (!button || !ui || !button->IsInteractable() || !ui->PointerInputOn()) return false;
  auto* rect = button->GetGameObject().GetComponent<engine::RectTransform>();
  if (!rect) return false;
  const engine::Graphic* hit = ui->Raycast(rect->CanvasCentre());
  // The front-most hit may be a graphic below the button, such as its caption, so descendants
  // count as the button itself.
  return hit && IsWithin(&hit->GetGameObject(), button->GetGameObject());
}

void KeyRouter::Route() {
  const engine::Keyboard& keyboard = world.GetKeyboard();
  // Bindings whose keys went down; usually none, and then nothing else is done.
  std::vector<engine::Ref<KeyBinding>> pressed;
  for (const engine::Ref<KeyBinding>& held : bindings) {
    const KeyBinding* binding = held.Get();
    if (!binding) continue;
    for (const std::string& key : binding->Keys()) {
      if (keyboard.IsKeyDown(key)) {
        pressed.push_back(held);
        // One pressed key is enough; stopping here lists a binding once even if two of its keys
        // went down.
        break;
      }
    }
  }
  if (pressed.empty()) return;
  KeyBinding* front = nullptr;
  std::vector<std::size_t> frontPosition;
  for (const engine::Ref<KeyBinding>& held : pressed) {
    KeyBinding* binding = held.Get();
    if (!binding || !Reachable(*binding)) continue;
    std::vector<std::size_t> position = DrawPosition(binding->GetGameObject());
    if (!front || position > frontPosition) {
      front = binding;
      frontPosition = std::move(position);
    }
  }
  if (front) {
    // The click waits until both loops are done, since its handlers may enable or disable bindings
    // and so change the list.
    if (engine::Button* button = front->Target()) button->Click();
  }
}
