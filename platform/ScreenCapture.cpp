#include "platform/ScreenCapture.h"

#include <system_error>

#include "engine/app/Display.h"

namespace platform {

bool ScreenCapture::Request(const std::filesystem::path& file) {
  if (!display) return false;
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  // Gone first, so that a frame that cannot be written leaves no stale picture behind.
  std::filesystem::remove(file, error);
  display->RequestScreenshot(file.string());
  return true;
}

}  // namespace platform
