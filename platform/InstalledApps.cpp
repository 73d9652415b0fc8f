/*
 * Finds applications by their desktop entries and starts one through whichever launcher program is
 * available. XdgDataFolders builds a folder list in search order, which the constructor stores.
 * DesktopEntry walks that list afresh on each call, so an app installed meanwhile is found, and
 * Launch goes through the same search before it starts anything.
 */
#include "platform/InstalledApps.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"

namespace platform {
namespace {

// The id becomes part of a path and an argument to gtk-launch. Refusing '/' keeps it inside the
// applications folder, and refusing a leading '-' keeps it from reading as an option:
// "org.game.App" passes, "../x" and "-v" do not.
bool IsPlainFileName(std::string_view id) {
  if (id.empty() || id.front() == '.' || id.front() == '-') return false;
  // The cast is needed because std::isalnum is undefined for negative values, which UTF-8 bytes
  // have where char is signed.
  return std::all_of(id.begin(), id.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
  });
}

void AddAbsolute(std::vector<std::filesystem::path>& folders, std::string_view folder) {
  const std::filesystem::path path(folder);
  if (path.is_absolute()) folders.push_back(path);
}

}  // namespace

InstalledApps::InstalledApps(LaunchMode mode, std::vector<std::filesystem::path> dataFolders)
    : mode(mode), dataFolders(std::move(dataFolders)) {}

std::vector<std::filesystem::path> InstalledApps::XdgDataFolders(const engine::Folders::Environment& environment) {
  std::vector<std::filesystem::path> folders;
  const std::optional<std::string> dataHome = environment("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME counts as unset, so HOME decides instead.
  if (dataHome && std::filesystem::path(*dataHome).is_absolute()) {
    folders.emplace_back(*dataHome);
  } else if (const std::optional<std::string> home = environment("HOME")) {
    AddAbsolute(folders, *home + "/.local/share");
  }
  const std::optional<std::string> dirs = environment("XDG_DATA_DIRS");
  // An empty variable counts as unset. The view points into `dirs`, which must stay alive and
  // unchanged through the loop.
  std::string_view rest = dirs && !dirs->empty() ? std::string_view(*dirs) : "/usr/local/share:/usr/share";
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    // For "/a::b:/c" the pieces are "/a", "", "b" and "/c", and AddAbsolute keeps the first and
    // last. Without a colon, substr takes the whole rest.
    AddAbsolute(folders, rest.substr(0, colon));
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  return folders;
}

std::optional<std::filesystem::path> InstalledApps::DesktopEntry(std::string_view appId) const {
  if (!IsPlainFileName(appId)) return std::nullopt;
  const std::string fileName = std::string(appId) + ".desktop";
  for (const std::filesystem::path& folder : dataFolders) {
    const std::filesystem::path entry = folder / "applications" / fileName;
    // With the error_code overload, a folder that cannot be read is a miss and the search goes on,
    // where the other overload would throw.
    std::error_code error;
    if (std::filesystem::is_regular_file(entry, error)) return entry;
  }
  return std::nullopt;
}

bool InstalledApps::Launch(std::string_view appId) {
  const std::optional<std::filesystem::path> entry = DesktopEntry(appId);
  if (!entry) return false;
  // Emitted before the mode check so that TraceOnly leaves the same event as a real launch.
  if (engine::Trace::IsOn()) engine::Trace::Emit("open", {{"url", entry->string()}, {"action", "launch"}});
  if (mode == LaunchMode::TraceOnly) return true;
  if (ProcessLauncher::IsAvailable("gtk-launch")) return launcher.Launch("gtk-launch", {std::string(appId)});
  if (ProcessLauncher::IsAvailable("gio")) return launcher.Launch("gio", {"launch", entry->string()});
  engine::Log::Warning("no desktop launcher (gtk-launch or gio) to start " + std::string(appId));
  return false;
}

}  // namespace platform
