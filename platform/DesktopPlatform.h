#pragma once

namespace engine {
class Display;
class World;
}

namespace platform {

// Puts our desktop services into the World: the URL opener, the installed-apps check,
// the clipboard and the share sheet, screen capture, the connectivity probe, the
// notification service, the game service, the analytics service and the installation's
// identifier. Reads the World's Settings and Folders (which must be there).
class DesktopPlatform {
 public:
  struct Options {
    // Draws the frames screen capture reads; none: no capture.
    engine::Display* display = nullptr;
    // Headless runs start no desktop program and show reminders in the log only.
    bool headless = true;
  };

  static void Install(engine::World& world, const Options& options);
};

}  // namespace platform
