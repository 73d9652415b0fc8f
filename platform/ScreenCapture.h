#pragma once

#include <filesystem>

namespace engine {
class Display;
}

namespace platform {

// Screen capture: the frame being built is read back once it has been drawn, in this
// frame's draw phase (before the routines waiting for the end of the frame resume), and
// written as a PNG. Main thread only.
class ScreenCapture {
 public:
  // Captures what `display` draws; without a display nothing can be captured. The
  // display must outlive the capture.
  explicit ScreenCapture(engine::Display* display) : display(display) {}

  // Asks for this frame to be written to `file` (replacing it) once drawn. False without
  // a display. A failed write leaves no file and is logged by the display.
  bool Request(const std::filesystem::path& file);

 private:
  engine::Display* display;
};

}  // namespace platform
