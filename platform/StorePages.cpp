/*
 * Builds store page addresses from a configured host, a fixed path and an encoded id; both public
 * page methods go through Page.
 */
#include "platform/StorePages.h"

#include "engine/io/Settings.h"
#include "platform/PercentEncoding.h"

namespace platform {

StorePages StorePages::FromSettings(const engine::Settings* settings) {
  return StorePages(settings ? settings->Text("services", "storeHost") : std::string());
}

std::string StorePages::AppPage(std::string_view appId) const { return Page("/store/apps/details", appId); }

std::string StorePages::DeveloperPage(std::string_view developerId) const { return Page("/store/apps/dev", developerId); }

std::string StorePages::Page(std::string_view path, std::string_view id) const {
  // Encoding the id keeps characters such as '&' or '#' from ending the query value early: "a&b"
  // gives "?id=a%26b".
  return "https://" + host + std::string(path) + "?id=" + PercentEncoding::Encode(id);
}

}  // namespace platform
