#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Keys by lower-case name ("a", "escape", "return"). A key queued by the window
// or the driver goes down in the next frame's input phase and reads as down for
// that one frame. The keys are the letters, the digits (also the keypad's) and the
// editing and navigation keys the UI understands; the window passes no other key on.
class Keyboard {
 public:
  // The key's name as the keyboard knows it: `name` in lower case ("Escape" → "escape").
  static std::string KeyName(std::string_view name);
  // Whether `key` (a lower-case name) is one of the keyboard's keys.
  static bool IsKnownKey(std::string_view key);
  // The named keys beside the letters and digits, for messages.
  static std::string NamedKeys();

  void QueueKeyDown(std::string key);
  void QueueKeyUp(std::string key);
  // Input phase: the queued keys become this frame's.
  void BeginFrame();

  // Forgets the keys that went down in this frame: a layer in front of everything has
  // taken them (held keys stay held).
  void ClearFrame() { down.clear(); }

  // Went down in this frame.
  bool IsKeyDown(std::string_view key) const;
  // Held now.
  bool IsKeyHeld(std::string_view key) const;

 private:
  std::vector<std::string> queuedDown, queuedUp, down, held;
};

}  // namespace engine
