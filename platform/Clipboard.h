#pragma once

#include <string>
#include <string_view>

namespace platform {

// The clipboard: the desktop's (through SDL) while a window is up; in headless runs,
// where there is no desktop to hand it to, the text stays inside this process.
// Main thread only.
class Clipboard {
 public:
  // Puts `text` on the clipboard; false, with an engine log warning, when the desktop
  // refuses it.
  bool SetText(std::string_view text);
  // What the clipboard holds now; empty when it holds no text.
  std::string Text() const;

 private:
  std::string local;
};

}  // namespace platform
