#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/io/Folders.h"
#include "platform/LaunchMode.h"
#include "platform/ProcessLauncher.h"

namespace platform {

// Other applications on the desktop: an app id counts as installed when a desktop entry
// "<id>.desktop" exists in the applications/ folder of one of the XDG data folders.
// Launching hands the entry to the desktop's launcher (gtk-launch with the id, else
// gio launch with the entry's path) as an argument vector, and writes an `open` trace
// event with the entry's path ("action": "launch"). Main thread only.
class InstalledApps {
 public:
  // The data folders searched, in order.
  InstalledApps(LaunchMode mode, std::vector<std::filesystem::path> dataFolders);

  // $XDG_DATA_HOME (else ~/.local/share), then each of $XDG_DATA_DIRS (else
  // /usr/local/share and /usr/share); relative entries are ignored.
  static std::vector<std::filesystem::path> XdgDataFolders(
      const engine::Folders::Environment& environment = engine::Folders::ProcessEnvironment);

  // The first desktop entry of `appId`; none when there is none or when the id is not a
  // plain file name (letters, digits, '.', '_', '-'; not beginning with '.' or '-').
  std::optional<std::filesystem::path> DesktopEntry(std::string_view appId) const;
  // Whether DesktopEntry finds one.
  bool IsInstalled(std::string_view appId) const { return DesktopEntry(appId).has_value(); }
  // Starts the app through the desktop's launcher. False when it is not installed, no
  // launcher is available, or the launcher cannot be started.
  bool Launch(std::string_view appId);

 private:
  LaunchMode mode;
  std::vector<std::filesystem::path> dataFolders;
  ProcessLauncher launcher;
};

}  // namespace platform
