#include "engine/core/Keyboard.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

bool Contains(const std::vector<std::string>& keys, std::string_view key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

void Keyboard::QueueKeyDown(std::string key) { queuedDown.push_back(std::move(key)); }

void Keyboard::QueueKeyUp(std::string key) { queuedUp.push_back(std::move(key)); }

void Keyboard::BeginFrame() {
  if (down.empty() && queuedDown.empty() && queuedUp.empty()) return;
  down.clear();
  for (std::string& key : queuedDown) {
    if (!Contains(held, key)) held.push_back(key);
    down.push_back(std::move(key));
  }
  queuedDown.clear();
  for (const std::string& key : queuedUp) std::erase(held, key);
  queuedUp.clear();
}

bool Keyboard::IsKeyDown(std::string_view key) const { return Contains(down, key); }

bool Keyboard::IsKeyHeld(std::string_view key) const { return Contains(held, key); }

}  // namespace engine
