/*
 * Gathers key presses and releases between frames and turns them into per-frame state. Queued keys
 * have no effect until BeginFrame, which rebuilds `down` and updates `held`. The queries compare
 * strings exactly, so callers pass names in the lower-case form that KeyName produces.
 */
#include "engine/core/Keyboard.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::string_view, 24> kNamedKeys{
    "space",    "return",   "enter",    "keypad enter", "escape",   "backspace", "delete",   "tab",
    "left",     "right",    "up",       "down",         "home",     "end",       "keypad 0", "keypad 1",
    "keypad 2", "keypad 3", "keypad 4", "keypad 5",     "keypad 6", "keypad 7",  "keypad 8", "keypad 9"};

bool Contains(const std::vector<std::string>& keys, std::string_view key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

std::string Keyboard::KeyName(std::string_view name) {
  std::string key(name);
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

bool Keyboard::IsKnownKey(std::string_view key) {
  if (key.size() == 1) return (key[0] >= 'a' && key[0] <= 'z') || (key[0] >= '0' && key[0] <= '9');
  return std::find(kNamedKeys.begin(), kNamedKeys.end(), key) != kNamedKeys.end();
}

std::string Keyboard::NamedKeys() {
  std::string names;
  for (const std::string_view key : kNamedKeys) {
    // Names with a space, such as "keypad 0" and "keypad enter", are left out of the list.
    if (key.find(' ') != std::string_view::npos) continue;
    names += (names.empty() ? "" : ", ") + std::string(key);
  }
  return names;
}

void Keyboard::QueueKeyDown(std::string key) { queuedDown.push_back(std::move(key)); }

void Keyboard::QueueKeyUp(std::string key) { queuedUp.push_back(std::move(key)); }

void Keyboard::BeginFrame() {
  if (down.empty() && queuedDown.empty() && queuedUp.empty()) return;
  down.clear();
  for (std::string& key : queuedDown) {
    // A repeated press of a held key adds no second entry here, yet still reads as down this
    // frame. The copy must come before the move below.
    if (!Contains(held, key)) held.push_back(key);
    down.push_back(std::move(key));
  }
  queuedDown.clear();
  // Applied after the presses, so a key tapped between two frames reads as down for one frame but
  // not as held.
  for (const std::string& key : queuedUp) std::erase(held, key);
  queuedUp.clear();
}

bool Keyboard::IsKeyDown(std::string_view key) const { return Contains(down, key); }

bool Keyboard::IsKeyHeld(std::string_view key) const { return Contains(held, key); }

}  // namespace engine
