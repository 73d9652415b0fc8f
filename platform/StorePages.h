#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace engine {
class Settings;
}

namespace platform {

// The app store's web pages, on the store's web host from the deployment settings
// (section "services", key "storeHost").
class StorePages {
 public:
  explicit StorePages(std::string host) : host(std::move(host)) {}
  // The host from `settings`; empty without settings or the key.
  static StorePages FromSettings(const engine::Settings* settings);

  // "https://HOST/store/apps/details?id=ID", the id percent-encoded.
  std::string AppPage(std::string_view appId) const;
  // "https://HOST/store/apps/dev?id=ID", the id percent-encoded.
  std::string DeveloperPage(std::string_view developerId) const;

  const std::string& Host() const { return host; }

 private:
  std::string Page(std::string_view path, std::string_view id) const;

  std::string host;
};

}  // namespace platform
