#pragma once

#include <filesystem>
#include <string>

namespace platform {

// The "device identifier" of this installation: 32 random hexadecimal digits made once
// from the system's random source and kept in the data folder. Never derived from the
// machine, so it tells nothing about the user's computer.
class DeviceIdentifier {
 public:
  // The identifier kept in `file`, made and written (atomically) when the file is
  // missing or does not hold one. When it cannot be written the identifier lasts for
  // this run only, with a logged warning.
  explicit DeviceIdentifier(const std::filesystem::path& file);

  const std::string& Value() const { return value; }

 private:
  std::string value;
};

}  // namespace platform
