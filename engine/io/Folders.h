#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The application's folders: persistent data, temporary cache, the installed package
// (the shipped assets/package, whose assets/ holds the question database) and the
// shipped resources (assets/resources). A plain value: every path is absolute once set.
class Folders {
 public:
  // Looks up an environment variable; none when it is unset.
  using Environment = std::function<std::optional<std::string>(std::string_view name)>;

  // Reads the process environment (the default Environment).
  static std::optional<std::string> ProcessEnvironment(std::string_view name);

  // XDG defaults for the application's own sub-folder `appFolder`: data in
  // $XDG_DATA_HOME/appFolder (else ~/.local/share/appFolder), cache in
  // $XDG_CACHE_HOME/appFolder (else ~/.cache/appFolder); an empty or relative XDG value is
  // ignored. Package and resources are assetsRoot/package and assetsRoot/resources.
  static Folders Defaults(std::string_view appFolder, const std::filesystem::path& assetsRoot,
                          const Environment& environment = ProcessEnvironment);

  // Uses the four folders as given (made absolute against the working folder).
  Folders(std::filesystem::path data, std::filesystem::path cache, std::filesystem::path package,
          std::filesystem::path resources);

  // The persistent data folder (--data-dir).
  const std::filesystem::path& Data() const { return data; }
  // The temporary cache folder (--cache-dir).
  const std::filesystem::path& Cache() const { return cache; }
  // The installed package folder (--package-dir); package assets live in its assets/.
  const std::filesystem::path& Package() const { return package; }
  // The root of the shipped resources, looked up by resource path.
  const std::filesystem::path& Resources() const { return resources; }

  // Overrides one folder; a relative path is taken against the working folder.
  void SetData(const std::filesystem::path& folder);
  void SetCache(const std::filesystem::path& folder);
  void SetPackage(const std::filesystem::path& folder);
  void SetResources(const std::filesystem::path& folder);

  // Creates the data and cache folders (with their parents) when missing. Returns false,
  // with an engine log error naming the folder, when one cannot be made.
  bool CreateWritableFolders() const;

 private:
  std::filesystem::path data;
  std::filesystem::path cache;
  std::filesystem::path package;
  std::filesystem::path resources;
};

}  // namespace engine
