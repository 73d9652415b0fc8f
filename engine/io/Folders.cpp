/*
 * Works out where the application keeps its data, cache, package and resources, and creates the
 * two writable folders. Defaults builds the data and cache paths from the environment, falling
 * back to the home folder, and hands all four to the constructor. The constructor and the setters
 * pass each path through Absolute, and nothing is created on disk until CreateWritableFolders is
 * called.
 */
#include "engine/io/Folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Normalizing works on the text alone, without resolving symlinks: "/x/./a/../b" becomes "/x/b".
// If the working folder cannot be determined, the path is only normalized.
std::filesystem::path Absolute(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(folder, error);
  return error ? folder.lexically_normal() : absolute.lexically_normal();
}

// XDG base directories must be absolute; anything else is to be ignored.
std::optional<std::filesystem::path> XdgValue(const Folders::Environment& environment,
                                              std::string_view name) {
  std::optional<std::string> value = environment(name);
  if (!value || value->empty()) return std::nullopt;
  std::filesystem::path folder(*value);
  if (!folder.is_absolute()) return std::nullopt;
  return folder;
}

std::filesystem::path HomeFolder(const Folders::Environment& environment) {
  std::optional<std::string> home = environment("HOME");
  if (home && !home->empty()) return *home;
  // No HOME (a bare service environment): ask the user database.
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
  // Reached when neither HOME nor the user database names a folder.
  return std::filesystem::temp_directory_path();
}

// With the variable unset and HOME "/home/u", ".local/share" and "game" give
// "/home/u/.local/share/game". Keep appFolder relative: an absolute right-hand side of / would
// replace the root.
std::filesystem::path XdgFolder(const Folders::Environment& environment, std::string_view variable,
                                const std::filesystem::path& homeRelative, std::string_view appFolder) {
  std::optional<std::filesystem::path> base = XdgValue(environment, variable);
  std::filesystem::path root = base ? *base : HomeFolder(environment) / homeRelative;
  return root / appFolder;
}

bool CreateFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // The second test also refuses a path that exists but is not a folder.
  if (!error && std::filesystem::is_directory(folder, error)) return true;
  Log::Error("cannot create folder " + folder.string() + ": " +
             (error ? error.message() : std::string("not a folder")));
  return false;
}

}  // namespace

std::optional<std::string> Folders::ProcessEnvironment(std::string_view name) {
  // getenv needs a terminated string, which a string_view does not promise.
  const char* value = std::getenv(std::string(name).c_str());
  if (!value) return std::nullopt;
  return std::string(value);
}

Folders Folders::Defaults(std::string_view appFolder, const std::filesystem::path& assetsRoot,
                          const Environment& environment) {
  return Folders(XdgFolder(environment, "XDG_DATA_HOME", ".local/share", appFolder),
                 XdgFolder(environment, "XDG_CACHE_HOME", ".cache", appFolder), assetsRoot / "package",
                 assetsRoot / "resources");
}

// Inside each initializer the name means the parameter, not the member.
Folders::Folders(std::filesystem::path data, std::filesystem::path cache,
                 std::filesystem::path package, std::filesystem::path resources)
    : data(Absolute(data)),
      cache(Absolute(cache)),
      package(Absolute(package)),
      resources(Absolute(resources)) {}

void Folders::SetData(const std::filesystem::path& folder) { data = Absolute(folder); }
void Folders::SetCache(const std::filesystem::path& folder) { cache = Absolute(folder); }
void Folders::SetPackage(const std::filesystem::path& folder) { package = Absolute(folder); }
void Folders::SetResources(const std::filesystem::path& folder) { resources = Absolute(folder); }

bool Folders::CreateWritableFolders() const {
  // Both calls run before the results are combined, so a failed data folder does not stop the
  // cache folder from being tried and logged.
  bool dataMade = CreateFolder(data);
  bool cacheMade = CreateFolder(cache);
  return dataMade && cacheMade;
}

}  // namespace engine
